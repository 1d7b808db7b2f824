// The graphics classes in one include: colours, fonts, pens, brushes, canvases, bitmaps,
// JPEG and PNG images, icons and pictures.
#pragma once

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Graphic.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/PenBrush.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"
