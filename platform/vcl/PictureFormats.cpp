// The registered picture file formats and the dialog filters built from them.
#include <algorithm>
#include <vector>

#include "platform/base/StrUtils.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PictureFormats.h"
#include "platform/vcl/PngImage.h"

std::vector<TFileFormat>& FileFormats() {
  // Built in registration order with each new format in front, so the JPEG support the
  // platform registers last heads the list.
  static std::vector<TFileFormat> formats = [] {
    std::vector<TFileFormat> list;
    auto add = [&list](const char* ext, const char* desc, TGraphicClass cls) {
      list.insert(list.begin(), {ext, desc, cls});
    };
    add("bmp", "Bitmaps", TBitmap::StaticClass());
    add("ico", "Icons", TIcon::StaticClass());
    add("png", "Portable Network Graphics", TPngImage::StaticClass());
    add("jpg", "JPEG Image File", TJPEGImage::StaticClass());
    add("jpeg", "JPEG Image File", TJPEGImage::StaticClass());
    return list;
  }();
  return formats;
}

TGraphicClass FindFormatByExtension(const String& extension) {
  for (const TFileFormat& f : FileFormats()) {
    if (SameText(f.Extension, extension)) return f.GraphicClass;
  }
  return nullptr;
}

TGraphicClass FindFormatByClassName(const String& className) {
  for (const TFileFormat& f : FileFormats()) {
    if (SameText(f.GraphicClass->Name, className)) return f.GraphicClass;
  }
  return nullptr;
}

void TPicture::RegisterFileFormat(const String& Extension, const String& Description, TGraphicClass GraphicClass) {
  // An extension registered again (a program repeating what the platform already did) keeps
  // its place and spelling and takes the new description and class, so that no filter lists
  // it twice.
  auto& list = FileFormats();
  auto same =
      std::find_if(list.begin(), list.end(), [&](const TFileFormat& f) { return SameText(f.Extension, Extension); });
  if (same != list.end()) {
    same->Description = Description;
    same->GraphicClass = GraphicClass;
    return;
  }
  list.insert(list.begin(), {Extension, Description, GraphicClass});
}

void TPicture::UnregisterGraphicClass(TGraphicClass GraphicClass) {
  auto& list = FileFormats();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [GraphicClass](const TFileFormat& f) { return f.GraphicClass->InheritsFrom(GraphicClass); }),
             list.end());
}

String GraphicFileMask(TGraphicClass GraphicClass) {
  String mask;
  for (const TFileFormat& f : FileFormats()) {
    if (!f.GraphicClass->InheritsFrom(GraphicClass)) continue;
    if (!mask.empty()) mask += ";";
    mask += "*." + f.Extension;
  }
  return mask;
}

String GraphicFilter(TGraphicClass GraphicClass) {
  String descriptions;
  for (const TFileFormat& f : FileFormats()) {
    if (!f.GraphicClass->InheritsFrom(GraphicClass)) continue;
    descriptions += "|" + f.Description + " (*." + f.Extension + ")|*." + f.Extension;
  }
  String mask = GraphicFileMask(GraphicClass);
  return "All (" + mask + ")|" + mask + descriptions;
}

String GraphicExtension(TGraphicClass GraphicClass) {
  // The earliest registration of the class itself: its own extension rather than an alias.
  const auto& list = FileFormats();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->GraphicClass == GraphicClass) return it->Extension;
  }
  return String();
}
