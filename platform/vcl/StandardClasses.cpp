// Every control, dialog and helper component of the library in the class registry.
#include "platform/vcl/StandardClasses.h"

#include "platform/base/ClassRegistry.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckLst.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdEdits.h"
#include "platform/vcl/StdLists.h"
#include "platform/vcl/Timer.h"

// Passes the class references of the library's components to RegisterClasses in a single call,
// which lets them be looked up by name. Naming a class here also makes the linker keep its code
// when nothing else in the program uses it. For a class with no other registration, the call has
// to come before the first form that names it is read.
void RegisterStandardClasses() {
  // TSpeedButton also registers itself from its own source file, so it reaches RegisterClasses
  // from both places.
  RegisterClasses({TLabel::StaticClass(), TButton::StaticClass(), TCheckBox::StaticClass(),
                   TRadioButton::StaticClass(), TGroupBox::StaticClass(), TEdit::StaticClass(),
                   TMemo::StaticClass(), TListBox::StaticClass(), TComboBox::StaticClass(),
                   TCheckListBox::StaticClass(), TBitBtn::StaticClass(), TSpeedButton::StaticClass(),
                   TRadioGroup::StaticClass(), TPanel::StaticClass(), TPaintBox::StaticClass(),
                   TImage::StaticClass(), TShape::StaticClass(), TBevel::StaticClass(),
                   TTabControl::StaticClass(), TTabSheet::StaticClass(), TPageControl::StaticClass(),
                   TImageList::StaticClass(), TScrollBox::StaticClass(), TOpenDialog::StaticClass(),
                   TOpenPictureDialog::StaticClass(), TTimer::StaticClass(), TForm::StaticClass()});
}
