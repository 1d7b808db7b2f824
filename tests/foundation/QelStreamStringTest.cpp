// Stream strings: the byte layout, Latin-1 characters, and streams that end early.
#include <gtest/gtest.h>

#include "foundation/QelStreamString.h"
#include "platform/base/Streams.h"

namespace {

String Bytes(std::initializer_list<int> bytes) {
  String s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(QelStreamString, WritesCountOfCharactersThenOneBytePerCharacter) {
  TStringStream stream;
  WriteStreamString(&stream, "Fx");
  WriteStreamString(&stream, "");
  WriteStreamString(&stream, "\u00E9\u20AC\xFF");  // e acute, euro sign (no Latin-1 form), stray byte
  EXPECT_EQ(stream.DataString(), Bytes({2, 0, 0, 0, 'F', 'x', 0, 0, 0, 0, 3, 0, 0, 0, 0xE9, '?', 0xFF}));

  stream.SetPosition(0);
  EXPECT_EQ(ReadStreamString(&stream), "Fx");
  EXPECT_EQ(ReadStreamString(&stream), "");
  EXPECT_EQ(ReadStreamString(&stream), "\u00E9?\u00FF");
  EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(QelStreamString, ShortStreamsGiveWhatTheyHold) {
  const struct {
    String data;
    String expected;
  } cases[] = {
      {Bytes({5, 0, 0, 0, 'a', 'b'}), "ab"},
      {Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'z'}), "z"},  // huge count
      {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'z'}), ""},   // negative count
      {Bytes({1, 0}), ""},                          // count cut short
      {String(), ""},
  };
  for (const auto& c : cases) {
    TStringStream stream(c.data);
    EXPECT_EQ(ReadStreamString(&stream), c.expected);
  }
}

}  // namespace
