// A screenshot of a form with the panels, page and tab controls, shapes, bevels and a scroll box,
// written as ext-controls.png beside the tests for a look at the classic appearance.
#include <filesystem>

#include "ExtFixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ScrollBox.h"

namespace test_controls {
namespace {

using ExtScreenshot = ExtTest;

// Builds the whole scene from one form text and saves the part of the screen that the form covers.
// MakeForm has already shown the form and handled its messages, so the controls are painted when
// the picture is taken.
TEST_F(ExtScreenshot, FormWithTheExtraControls) {
  // The text begins with the form's own client size, which has to come before the child objects.
  // TabSheet3 is the active page, so its two shapes are the ones to be seen. Far is 100 x 120 in a
  // scroll box of 86 x 80, so it does not fit and needs scrolling both ways, and the tab control
  // is given more tabs than its width holds.
  MakeForm(R"(  ClientWidth = 460
  ClientHeight = 300
  object AniPanel: TPanel
    Left = 0
    Top = 0
    Width = 460
    Height = 180
    Align = alTop
    BevelOuter = bvNone
    ParentBackground = False
    Color = clTeal
    object PageControl1: TPageControl
      Left = 48
      Top = 10
      Width = 362
      Height = 161
      ActivePage = TabSheet3
      object TabSheet1: TTabSheet
        Caption = 'Editors'
      end
      object TabSheet2: TTabSheet
        Caption = 'List && Combo'
      end
      object TabSheet3: TTabSheet
        Caption = 'Misc'
        object Shape1: TShape
          Left = 112
          Top = 20
          Width = 121
          Height = 37
        end
        object Shape2: TShape
          Left = 108
          Top = 71
          Width = 125
          Height = 49
          Brush.Color = clYellow
          Shape = stEllipse
        end
      end
    end
  end
  object Panel2: TPanel
    Left = 8
    Top = 190
    Width = 150
    Height = 60
    BevelInner = bvLowered
    BorderWidth = 2
    Caption = 'Panel2'
  end
  object TabControl1: TTabControl
    Left = 170
    Top = 188
    Width = 186
    Height = 104
    Tabs.Strings = (
      'aaa'
      'bbb'
      'ccc'
      'More tabs'
      'than fit')
    object Circle: TShape
      Left = 20
      Top = 40
      Width = 50
      Height = 40
      Shape = stCircle
      Pen.Width = 3
      Brush.Color = clLime
    end
  end
  object Bevel1: TBevel
    Left = 8
    Top = 260
    Width = 150
    Height = 21
    Shape = bsTopLine
  end
  object Bevel2: TBevel
    Left = 366
    Top = 190
    Width = 86
    Height = 20
    Shape = bsFrame
  end
  object ScrollBox1: TScrollBox
    Left = 366
    Top = 214
    Width = 86
    Height = 80
    object Far: TShape
      Left = 4
      Top = 4
      Width = 100
      Height = 120
      Shape = stRoundRect
      Brush.Color = clAqua
    end
  end
)");
  std::filesystem::path file = std::filesystem::current_path() / "ext-controls.png";
  // The form's bounds are used as the screen area, so its border and caption are in the picture
  // too.
  TRect r = Form->BoundsRect();
  Display->SaveScreenshot(file.string(), r);
  // Checks only that a picture of some size was written; how the controls look is left to the eye.
  EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
}  // namespace test_controls
