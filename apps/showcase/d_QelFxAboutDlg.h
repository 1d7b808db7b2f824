// TfrmAbout: the About box, which comes into view through a random transition.
#pragma once

#include "platform/vcl/Forms.h"

class TLabel;

class TfrmAbout : public TForm {
  SK_CLASS(TfrmAbout, TForm)
 public:
  explicit TfrmAbout(TComponent* AOwner);
  void FormCreate(TObject* Sender);

  TLabel* Label1 = nullptr;
};
