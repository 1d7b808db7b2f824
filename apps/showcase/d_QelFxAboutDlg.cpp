// The About box's text: the product name and version, the notices and the web address.
#include "d_QelFxAboutDlg.h"

#include "ShowcaseSettings.h"
#include "platform/base/Format.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/StdCtrls.h"

SK_PUBLISH(TfrmAbout) {
  p.Field("Label1", &T::Label1);
  p.Method("FormCreate", &T::FormCreate);
}

TfrmAbout::TfrmAbout(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }

void TfrmAbout::FormCreate(TObject*) {
  SetCaption("About Qel Shimmerkit");
  const TShowcaseSettings& s = ShowcaseSettings();
  // The settings' texts become part of the template, so a '%' in them must not format.
  const auto literal = [](String text) {
    for (std::size_t i = 0; (i = text.find('%', i)) != String::npos; i += 2) text.insert(i, 1, '%');
    return text;
  };
  const String layout = "%s\n\n" + literal(s.Notice1) + "\n" + literal(s.Notice2) + "\n" + literal(s.Notice3) +
                        "\n\n" + literal(s.WebAddress);
  Label1->SetCaption(Format(layout.c_str(), "Qel Shimmerkit 2.0"));
}
