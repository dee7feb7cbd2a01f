/*
 * Holds, for the main window and the settings window, tables that bind each language-file key to
 * one property of one control, and turns a table into the texts a window should show.
 * SpracheEinstellen reads the chosen language file once and looks up every row in the column
 * MenuLanguage picks. It returns one text per row in table order, or a problem text and no texts
 * when the file cannot be read or gives no row a text. The tables are constexpr arrays of
 * string_views on literals, so the spans handed out stay valid for the whole run.
 */
#include "i18n/window_texts.h"

#include <array>

#include "i18n/language_file.h"
#include "i18n/text_lookup.h"

namespace mnx {

namespace {

// Short names that keep each table row on one line.
constexpr TextProperty kCaption = TextProperty::Caption;
constexpr TextProperty kToolTip = TextProperty::ToolTip;

// The array's size follows from the number of rows. A control appears twice when both its tooltip
// and its caption are set, as chkLogX and cmdAdd do here; the key, not the control, decides which
// text each entry gets.
constexpr std::array kForm1Texts{
    // Tooltips. The four axis value boxes share one text; the y output
    // format box has none, the x box explains both.
    TextRow{"[Start value of axis]", "txtStartX", kToolTip},
    TextRow{"[Start value of axis]", "txtStartY", kToolTip},
    TextRow{"[Start value of axis]", "txtEndeX", kToolTip},
    TextRow{"[Start value of axis]", "txtEndeY", kToolTip},
    TextRow{"[Cursor Arrow Keys]", "txtCoords", kToolTip},
    TextRow{"[power1]", "chkLogX", kToolTip},
    TextRow{"[power2]", "chkLogY", kToolTip},
    TextRow{"[textbox convention]", "txtFormatX", kToolTip},
    TextRow{"[coordinates below cursor]", "lblCoords", kToolTip},
    TextRow{"[Append Coordinates to List]", "cmdAdd", kToolTip},
    TextRow{"[Clear list]", "cmdCls", kToolTip},
    TextRow{"[List to Clipboard]", "cmdCopy", kToolTip},
    // Menus and their entries.
    TextRow{"[mnuDatei]", "mnuDatei", kCaption},
    TextRow{"[mnuSaveSettings]", "mnuSaveSettings", kCaption},
    TextRow{"[mnuLoadSettings]", "mnuLoadSettings", kCaption},
    TextRow{"[mnuBildVonClipb]", "mnuBildVonClipb", kCaption},
    TextRow{"[mnuAction]", "mnuAction", kCaption},
    TextRow{"[mnuSwapAchse]", "mnuSwapAchse", kCaption},
    TextRow{"[mnuCropAxes]", "mnuCropAxes", kCaption},
    TextRow{"[mnuSettings]", "mnuSettings", kCaption},
    TextRow{"[mnuEinstellungen]", "mnuEinstellungen", kCaption},
    TextRow{"[mnuFileAssoc]", "mnuFileAssoc", kCaption},
    TextRow{"[mnuLanguages]", "mnuLanguages", kCaption},
    TextRow{"[mnuLanguage0]", "mnuLanguage(0)", kCaption},
    TextRow{"[mnuLanguage1]", "mnuLanguage(1)", kCaption},
    TextRow{"[mnuHelp]", "mnuHelp", kCaption},
    TextRow{"[mnuAbout]", "mnuAbout", kCaption},
    // Frames and labels.
    TextRow{"[frameHelp.Caption]", "frameHelp", kCaption},
    TextRow{"[frmAchsen.Caption]", "frmAchsen", kCaption},
    TextRow{"[Label10.Caption]", "Label10", kCaption},
    TextRow{"[Label11.Caption]", "Label11", kCaption},
    TextRow{"[Label12.Caption]", "Label12", kCaption},
    TextRow{"[Label1.Caption]", "Label1", kCaption},
    TextRow{"[Label2.Caption]", "Label2", kCaption},
    TextRow{"[Label3.Caption]", "Label3", kCaption},
    TextRow{"[Label4.Caption]", "Label4", kCaption},
    TextRow{"[Label5.Caption]", "Label5", kCaption},
    TextRow{"[Label6.Caption]", "Label6", kCaption},
    TextRow{"[Label7.Caption]", "Label7", kCaption},
    TextRow{"[Label8.Caption]", "Label8", kCaption},
    TextRow{"[Label9.Caption]", "Label9", kCaption},
    // Picture buttons, check boxes and buttons.
    TextRow{"[PicAchsen.ttt]", "PicAchsen", kToolTip},
    TextRow{"[picHelp.ttt]", "picHelp", kToolTip},
    TextRow{"[picSEM.ttt]", "picSEM", kToolTip},
    TextRow{"[chkAchsenVerstecken.Caption]", "chkAchsenVerstecken", kCaption},
    TextRow{"[chkLogX.Caption]", "chkLogX", kCaption},
    TextRow{"[chkLogY.Caption]", "chkLogY", kCaption},
    TextRow{"[cmdAchsenClose.Caption]", "cmdAchsenClose", kCaption},
    TextRow{"[cmdAdd.Caption]", "cmdAdd", kCaption},
    TextRow{"[cmdCls.Caption]", "cmdCls", kCaption},
    TextRow{"[cmdCopy.Caption]", "cmdCopy", kCaption},
    // Menu entries the first menus did not have.
    TextRow{"[mnuUndo]", "mnuUndo", kCaption},
    TextRow{"[mnuRedo]", "mnuRedo", kCaption},
    TextRow{"[mnuLupe]", "mnuLupe", kCaption},
    TextRow{"[mnuLupenFaktoren]", "mnuLupenFaktoren", kCaption},
    TextRow{"[mnuPunkteZeigen]", "mnuPunkteZeigen", kCaption},
    TextRow{"[mnuExport]", "mnuExport", kCaption},
    TextRow{"[mnuResults]", "mnuResults", kCaption},
    TextRow{"[Straighten menu]", "mnuStraighten", kCaption},
    TextRow{"[Straighten panel]", "frmStraighten", kCaption},
    TextRow{"[Straighten hint]", "lblStraightenHint", kCaption},
    TextRow{"[Straighten cancel]", "cmdStraightenCancel", kCaption},
    TextRow{"[Straighten reset]", "cmdStraightenReset", kCaption},
    // Pages of PDF files.
    TextRow{"[PdfPreviousPage]", "mnuPreviousPage", kCaption},
    TextRow{"[PdfNextPage]", "mnuNextPage", kCaption},
    TextRow{"[PdfChoosePage]", "mnuChoosePage", kCaption},
    TextRow{"[Trace menu]", "mnuTrace", kCaption},
};

// Rows of the settings window, in the order they are applied; cmdAchsenHerstelen takes its tooltip
// and its caption from two different keys.
constexpr std::array kFrmSettingsTexts{
    TextRow{"[txtAchsenfarbe.ToolTipText]", "txtAchsenfarbe", kToolTip},
    TextRow{"[txtMausCursorAchsen.ToolTipText]", "txtMausCursorAchsen",
            kToolTip},
    TextRow{"[txtMausCursorBild.ToolTipText]", "txtMausCursorBild", kToolTip},
    TextRow{"[txtAchsendicke.ToolTipText]", "txtAchsendicke", kToolTip},
    TextRow{"[cmdAchsenHerstelen.ToolTipText]", "cmdAchsenHerstelen", kToolTip},
    TextRow{"[chkBildStretch.Caption]", "chkBildStretch", kCaption},
    TextRow{"[cmdAchsenHerstelen.Caption]", "cmdAchsenHerstelen", kCaption},
    TextRow{"[cmdStandard.Caption]", "cmdStandard", kCaption},
    TextRow{"[Frame1.Caption]", "Frame1", kCaption},
    TextRow{"[Frame2.Caption]", "Frame2", kCaption},
    TextRow{"[Label(0).Caption]", "Label(0)", kCaption},
    TextRow{"[Label(1).Caption]", "Label(1)", kCaption},
    TextRow{"[Label(2).Caption]", "Label(2)", kCaption},
    TextRow{"[Label(3).Caption]", "Label(3)", kCaption},
    TextRow{"[Label(4).Caption]", "Label(4)", kCaption},
    TextRow{"[Label(5).Caption]", "Label(5)", kCaption},
    TextRow{"[Label(6).Caption]", "Label(6)", kCaption},
};

}  // namespace

// The span views the static array itself, so callers may keep it and no copy is made per call.
std::span<const TextRow> Form1Texts() { return kForm1Texts; }

std::span<const TextRow> FrmSettingsTexts() { return kFrmSettingsTexts; }

TextUpdate SpracheEinstellen(const Localisation& sprache,
                             std::span<const TextRow> rows) {
  // The file is read once per call, and every row is looked up in that one text rather than
  // reading the file per control.
  const LanguageFile file = ReadLanguageFile(sprache.sprachDatei);
  TextUpdate update;
  // The problem text is taken before the state is checked, so a failed read returns it with an
  // empty texts list and every control keeps what it shows.
  update.problem = LanguageFileProblem(file.state);
  if (file.state != LanguageFileState::Read) return update;
  // One column index serves every row; SprachenDatenHolen takes field index + 1 after the key, so
  // index 0 gives the first TAB-separated text on the key's line.
  const std::int16_t index = MenuLanguage(sprache.SprachIndex);
  update.texts.reserve(rows.size());
  bool anyText = false;
  for (const TextRow& row : rows) {
    // A missing key still yields an entry, with empty text, so texts stays parallel to rows.
    update.texts.push_back({row.control, row.property,
                            SprachenDatenHolen(row.key, file.text, index)});
    anyText = anyText || !update.texts.back().text.empty();
  }
  // When not one row found a text, the file counts as giving none, so a file whose keys all miss
  // changes no control instead of blanking every caption. An empty table is not flagged, since it
  // had nothing to find.
  if (!anyText && !rows.empty()) {
    update.problem = LanguageFileProblem(LanguageFileState::NoTexts);
    update.texts.clear();
  }
  return update;
}

}  // namespace mnx
