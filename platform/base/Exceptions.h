// The exception classes of the platform: one class per kind of failure, each carrying the
// fixed English message that callers and users see.
#pragma once

#include <exception>

#include "platform/base/Format.h"
#include "platform/base/Types.h"

class Exception : public std::exception {
 public:
  explicit Exception(String message) : FMessage(std::move(message)) {}
  template <class... Args>
  static Exception CreateFmt(const String& format, const Args&... args) {
    return Exception(Format(format, args...));
  }

  const String& Message() const { return FMessage; }
  void SetMessage(String message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

#define SK_DECLARE_EXCEPTION(Name, Parent) \
  class Name : public Parent {             \
   public:                                 \
    using Parent::Parent;                  \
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
