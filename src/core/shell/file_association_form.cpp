/*
 * Holds the values of the association window. Activation and drops fill the program fields, the
 * option buttons pick the icon source, and cmdVerknüpfe_Click hands the fields to RegisterFileType
 * and shows its summary in lblErgebnis.
 */
#include "shell/file_association_form.h"

#include "shell/file_association.h"

namespace mnx {

void FileAssociationForm::Form_Activate(std::string_view ownProgram) {
  txtEXE = ownProgram;
  txtIconEXE = ownProgram;
}

void FileAssociationForm::DropOnTxtEXE(std::string_view firstPath) {
  txtEXE = firstPath;
  txtIconEXE = firstPath;
}

void FileAssociationForm::DropOnTxtIconEXE(std::string_view firstPath) {
  txtIconEXE = firstPath;
}

void FileAssociationForm::DropOnTxtIconPfad(std::string_view firstPath) {
  txtIconPfad = firstPath;
}

void FileAssociationForm::optIcon_Click(int index) {
  iconFromPath = index == 0;
}

std::string FileAssociationForm::IconReference() const {
  // The + binds tighter than ?:, so the comma form is the whole else branch: a program path P with
  // number "0" gives "P,0".
  return iconFromPath ? txtIconPfad : txtIconEXE + "," + txtIconNummer;
}

void FileAssociationForm::cmdVerknüpfe_Click(RegistryStore& store) {
  lblErgebnis =
      RegisterFileType(store, txtEndung, txtEXE, txtParameter, IconReference());
}

}  // namespace mnx
