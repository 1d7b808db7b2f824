// The base exception's constructor, kept out of line so that its return address is the code
// that raised.
#include "platform/base/Exceptions.h"

[[gnu::noinline]] Exception::Exception(String message)
    : FMessage(std::move(message)), FAddress(__builtin_extract_return_addr(__builtin_return_address(0))) {}
