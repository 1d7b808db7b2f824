# Headers that only the libraries' own sources (and their tests) include: the tree builds with
# them, the installed pack leaves them out, as it leaves out every *Internal.h. No installed
# header may include one (the install test compiles each installed header alone).
set(SHIMMER_INTERNAL_HEADERS
  platform/base/FormLexer.h
  platform/base/Ident.h
  platform/kernel/ResourceBytes.h
  platform/gdi/FontLibrary.h
  platform/gdi/FontObject.h
  platform/gdi/FrameControls.h
  platform/gdi/GdiBitmapFormat.h
  platform/gdi/GdiBlit.h
  platform/gdi/GdiDrawObjects.h
  platform/gdi/GdiPaint.h
  platform/gdi/GdiPixelRows.h
  platform/gdi/PixelPaint.h
  platform/gdi/SysColorBrushes.h
  platform/gdi/TextDraw.h
  platform/themes/ThemeClass.h
  platform/themes/ThemeColors.h
  platform/themes/ThemeGlyphs.h
  platform/themes/ThemePaint.h
  platform/themes/ThemeRender.h
  platform/user/MouseLoop.h
  platform/user/NcLayout.h
  platform/user/WindowSurfaces.h
  platform/display/Compose.h
  platform/display/x11/X11State.h
  platform/display/x11/X11InputMethod.h
  platform/display/x11/X11Selection.h
  platform/vcl/AlphaDraw.h
  platform/vcl/ComboParts.h
  platform/vcl/EditPublish.h
  platform/vcl/ListBoxItems.h
  platform/vcl/StandardClasses.h
  pack/image/QelFxPixelSets.h
  pack/engine/QelFxDissolveOrder.h
  foundation/xml/QelXmlTextCursor.h
  foundation/xml/QelXmlChars.h)
foreach(header IN LISTS SHIMMER_INTERNAL_HEADERS)
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/../${header})
    message(FATAL_ERROR "InternalHeaders.cmake names ${header}, which is not in the tree")
  endif()
endforeach()
