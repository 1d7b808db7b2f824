// The exception classes of the platform: one class per kind of failure, each carrying the
// fixed English message that callers and users see.
#pragma once

#include <exception>
#include <utility>

#include "platform/base/Format.h"
#include "platform/base/Types.h"

class Exception : public std::exception {
 public:
  // Out of line, so that it can note the code address that raised (its caller).
  explicit Exception(String message);
  template <class... Args>
  static Exception CreateFmt(const String& format, const Args&... args) {
    return Exception(Format(format, args...));
  }

  const String& Message() const { return FMessage; }
  void SetMessage(String message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }
  // Where in the program the exception was made: the code that called the constructor.
  const void* ExceptAddress() const { return FAddress; }

 private:
  String FMessage;
  const void* FAddress;
};

// The constructors are always inlined, so that the base constructor's caller is the code
// that raises, in every build.
#define SK_DECLARE_EXCEPTION(Name, Parent)                                              \
  class Name : public Parent {                                                          \
   public:                                                                              \
    template <class... Args>                                                            \
    [[gnu::always_inline]] inline explicit Name(Args&&... args)                        \
        : Parent(std::forward<Args>(args)...) {}                                        \
    Name(const Name&) = default;                                                        \
    Name& operator=(const Name&) = default;                                             \
  }

SK_DECLARE_EXCEPTION(EAbort, Exception);
SK_DECLARE_EXCEPTION(EConvertError, Exception);
SK_DECLARE_EXCEPTION(EListError, Exception);
SK_DECLARE_EXCEPTION(EStringListError, Exception);
SK_DECLARE_EXCEPTION(EInvalidOperation, Exception);
SK_DECLARE_EXCEPTION(EInvalidPointer, Exception);
SK_DECLARE_EXCEPTION(EInvalidArgument, Exception);
SK_DECLARE_EXCEPTION(EOutOfMemory, Exception);
SK_DECLARE_EXCEPTION(EOutOfResources, EOutOfMemory);
SK_DECLARE_EXCEPTION(EResNotFound, Exception);
SK_DECLARE_EXCEPTION(EOSError, Exception);
SK_DECLARE_EXCEPTION(EInOutError, Exception);
SK_DECLARE_EXCEPTION(EIntError, Exception);
SK_DECLARE_EXCEPTION(ERangeError, EIntError);
SK_DECLARE_EXCEPTION(EDivByZero, EIntError);
SK_DECLARE_EXCEPTION(EMathError, Exception);
SK_DECLARE_EXCEPTION(EStreamError, Exception);
SK_DECLARE_EXCEPTION(EFileStreamError, EStreamError);
SK_DECLARE_EXCEPTION(EFCreateError, EFileStreamError);
SK_DECLARE_EXCEPTION(EFOpenError, EFileStreamError);
SK_DECLARE_EXCEPTION(EReadError, EStreamError);
SK_DECLARE_EXCEPTION(EWriteError, EStreamError);
SK_DECLARE_EXCEPTION(EFilerError, EStreamError);
SK_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
SK_DECLARE_EXCEPTION(EParserError, Exception);
SK_DECLARE_EXCEPTION(EComponentError, Exception);
SK_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
SK_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
