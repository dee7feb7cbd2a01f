#pragma once

#include <QWidget>
#include <string>

#include "shell/file_association_form.h"
#include "shell/registry_store.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mnx {

class FileDropBox;

// The window frmFileAssociation: registers any file extension with any
// program and icon by hand. It shows the fields of a FileAssociationForm
// and forwards its events there. Escape only hides it.
class FrmFileAssociation : public QWidget {
  Q_OBJECT
 public:
  // store: where associations are written; ownProgram: this program's
  // executable, shown again at each activation.
  FrmFileAssociation(RegistryStore store, std::string ownProgram,
                     QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();
  // Shows the form's fields and which of them can be edited.
  void Refresh();

  FileAssociationForm form_;
  RegistryStore store_;
  std::string ownProgram_;

  QLineEdit* txtEndung_ = nullptr;
  QLineEdit* txtBeschreibung_ = nullptr;
  FileDropBox* txtEXE_ = nullptr;
  QLineEdit* txtParameter_ = nullptr;
  QGroupBox* frameIcon_ = nullptr;
  QRadioButton* optIcon0_ = nullptr;
  QRadioButton* optIcon1_ = nullptr;
  QLabel* lblIconPfad_ = nullptr;
  FileDropBox* txtIconPfad_ = nullptr;
  QLabel* lblIconEXE_ = nullptr;
  FileDropBox* txtIconEXE_ = nullptr;
  QLabel* lblIconNummer_ = nullptr;
  QLineEdit* txtIconNummer_ = nullptr;
  QPushButton* cmdVerknüpfe_ = nullptr;
  QLabel* lblErgebnis_ = nullptr;
};

}  // namespace mnx
