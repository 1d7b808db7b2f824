// The pixels of the X windows: window surfaces in memory shared with the server where it can,
// put straight from there; an image per window (shared or in our memory) for the other layers.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/display/Compose.h"
#include "platform/display/x11/X11State.h"

namespace {

// Allocates and frees the X images behind windows and pixel stores, and sends their dirty parts to
// the server. Allocation tries a shared segment first and falls back to heap memory; the Shared
// flag set there later decides how an image is put and how it is freed. Present walks the window's
// layers and puts each piece straight from its store, or copies it into the window's image first.
void DescribePixels(TXImage& image, int width, int height) {
  image.Pixels.Bits = reinterpret_cast<BYTE*>(image.Image->data);
  image.Pixels.Width = width;
  image.Pixels.Height = height;
  image.Pixels.Stride = image.Image->bytes_per_line;
}

}  // namespace

// A shared image is detached through State's connection, so that must still be open when the store
// dies.
TX11PixelStore::~TX11PixelStore() { sk_x11::FreeImage(State, Image); }

namespace sk_x11 {

bool AllocateShared(TX11State& s, TXImage& image, int width, int height) {
  image.Image = XShmCreateImage(s.Dpy, s.Vis, unsigned(s.Depth), ZPixmap, nullptr, &image.Shm,
                                unsigned(width), unsigned(height));
  if (!image.Image) return false;
  std::size_t size = std::size_t(image.Image->bytes_per_line) * std::size_t(height);
  image.Shm.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (image.Shm.shmid >= 0) {
    void* at = shmat(image.Shm.shmid, nullptr, 0);
    image.Shm.shmaddr = image.Image->data = at == reinterpret_cast<void*>(-1) ? nullptr : static_cast<char*>(at);
    image.Shm.readOnly = False;
    if (image.Shm.shmaddr) {
      // XShmAttach reports a refusal by the server only as a later X error, so older errors are
      // taken away first and XSync brings the answer in before the check.
      TakeLastError();
      XShmAttach(s.Dpy, &image.Shm);
      XSync(s.Dpy, False);
      if (TakeLastError() == 0) {
        // Marked for removal now, so it goes with the last detach even if we end abruptly.
        shmctl(image.Shm.shmid, IPC_RMID, nullptr);
        image.Shared = true;
        DescribePixels(image, width, height);
        return true;
      }
      shmdt(image.Shm.shmaddr);
    }
    shmctl(image.Shm.shmid, IPC_RMID, nullptr);
  }
  image.Image->data = nullptr;
  XDestroyImage(image.Image);
  image.Image = nullptr;
  // A failed shmget, shmat or attach ends here and turns sharing off for all later images; a null
  // from XShmCreateImage returns earlier and leaves it on.
  s.ShmAvailable = false;  // a remote server: put images over the connection from now on
  return false;
}

namespace {

void AllocatePlain(TX11State& s, TXImage& image, int width, int height) {
  image.Image = XCreateImage(s.Dpy, s.Vis, unsigned(s.Depth), ZPixmap, 0, nullptr,
                             unsigned(width), unsigned(height), 32, 0);
  if (!image.Image) throw EOutOfResources("Cannot make an X image");
  // Heap memory, because XDestroyImage releases it together with the image.
  image.Image->data =
      static_cast<char*>(std::calloc(std::size_t(image.Image->bytes_per_line), std::size_t(height)));
  if (!image.Image->data) {
    XDestroyImage(image.Image);
    image.Image = nullptr;
    throw EOutOfResources("Cannot make an X image");
  }
}

}  // namespace

void AllocateImage(TX11State& s, TXImage& image, int width, int height) {
  FreeImage(s, image);
  // An empty window still gets a 1x1 image.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!s.ShmAvailable || !AllocateShared(s, image, width, height))
    AllocatePlain(s, image, width, height);
  // Depth does not settle storage: 24-bit pixels may be packed in three bytes, while drawing here
  // relies on four.
  if (image.Image->bits_per_pixel != 32) {
    FreeImage(s, image);
    throw EInvalidOperation("The X server's images are not 32 bits per pixel");
  }
  DescribePixels(image, width, height);
}

void FreeImage(TX11State& s, TXImage& image) {
  if (!image.Image) return;
  if (image.Shared) {
    XShmDetach(s.Dpy, &image.Shm);
    // The server must have let go before the memory is unmapped here.
    XSync(s.Dpy, False);
    shmdt(image.Shm.shmaddr);
    image.Image->data = nullptr;
  }
  XDestroyImage(image.Image);  // frees the data of a plain image
  // The reset makes a second call return at once.
  image = TXImage();
}

void PutRect(TX11State& s, TXWindow& xw, Drawable to, const TRect& rect) {
  TRect r;
  // Clips to the image: columns 90 to 110 of a 100 wide image put only 90 to 100.
  if (!IntersectRect(r, rect, xw.Image.Pixels.Bounds())) return;
  GC gc = DefaultGC(s.Dpy, s.ScreenNo);
  if (xw.Image.Shared)
    XShmPutImage(s.Dpy, to, gc, xw.Image.Image, r.Left, r.Top, r.Left, r.Top,
                 unsigned(r.Width()), unsigned(r.Height()), False);
  else
    XPutImage(s.Dpy, to, gc, xw.Image.Image, r.Left, r.Top, r.Left, r.Top, unsigned(r.Width()),
              unsigned(r.Height()));
}

void Present(TX11State& s, HWND hwnd, TXWindow& xw, Drawable to) {
  if (!to) to = xw.Id;
  xw.Dirty.IntersectRect(xw.Image.Pixels.Bounds());
  if (xw.Dirty.IsEmpty()) return;
  GC gc = DefaultGC(s.Dpy, s.ScreenNo);
  bool shared = xw.Image.Shared;
  ForEachPiece(hwnd, {0, 0}, xw.Dirty, [&](const TWindowPaint& layer, TPoint at, const TGdiRegion& piece) {
    auto* store = dynamic_cast<const TX11PixelStore*>(layer.Store.get());
    if (!store) CopyPiece(layer.Pixels, at, xw.Image.Pixels, piece);
    int count = 0;
    const pixman_box32_t* boxes = piece.Boxes(count);
    for (int i = 0; i < count; ++i) {
      const pixman_box32_t& b = boxes[i];
      if (store) {
        // Source coordinates are relative to the layer: with the layer at (10, 20), a box starting
        // at (15, 30) is read from (5, 10) and lands at (15, 30).
        XShmPutImage(s.Dpy, to, gc, store->Image.Image, b.x1 - at.X, b.y1 - at.Y, b.x1, b.y1,
                     unsigned(b.x2 - b.x1), unsigned(b.y2 - b.y1), False);
        shared = true;
      } else {
        PutRect(s, xw, to, {b.x1, b.y1, b.x2, b.y2});
      }
    }
  });
  xw.Dirty.SetEmpty();
  // The server reads shared images later: let it finish before the pixels change again.
  if (shared) XSync(s.Dpy, False);
}

}  // namespace sk_x11
