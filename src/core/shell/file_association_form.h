#pragma once

#include <string>
#include <string_view>

#include "shell/registry_store.h"

namespace mnx {

// The fields of the association window and the rules behind its controls.
struct FileAssociationForm {
  std::string txtEndung = "mnx";
  std::string txtBeschreibung = "Mensurix";
  std::string txtEXE;
  std::string txtParameter = "%1";
  std::string txtIconPfad;
  std::string txtIconEXE;
  std::string txtIconNummer = "0";
  std::string lblErgebnis;
  // optIcon(0) "from a path" when set, optIcon(1) "from a program" otherwise.
  bool iconFromPath = false;

  // Only the fields of the chosen icon source can be edited.
  bool IconPathEnabled() const { return iconFromPath; }
  bool IconExeEnabled() const { return !iconFromPath; }

  // On load and on every activation both program fields show the program's
  // own path again.
  void Form_Activate(std::string_view ownProgram);
  // A program dropped on txtEXE is also taken as the icon's program.
  void DropOnTxtEXE(std::string_view firstPath);
  void DropOnTxtIconEXE(std::string_view firstPath);
  void DropOnTxtIconPfad(std::string_view firstPath);
  // Selects the icon source; a click on the source already chosen keeps it.
  void optIcon_Click(int index);
  // The icon reference: the icon file, or the program, a comma and the
  // icon's number in it, as the desktop reads icon references.
  std::string IconReference() const;
  // Registers the extension with the program and icon of the fields and
  // shows what was registered in lblErgebnis.
  void cmdVerknüpfe_Click(RegistryStore& store);
};

}  // namespace mnx
