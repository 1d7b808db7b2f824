// The keyed byte stream that scrambles stored values, the check byte and base64.
#include "foundation/QelSettingsEncoding.h"

#include <cstdint>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Passing an earlier result as Hash continues it, so hashing one text and then another equals
// hashing the two joined.
std::uint64_t Fnv1a(const String& Text, std::uint64_t Hash = 0xcbf29ce484222325ull) {
  for (char c : Text) Hash = (Hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return Hash;
}

// One byte of the stream for position I (splitmix64 of the key's hash and the position).
unsigned char StreamByte(std::uint64_t Seed, std::size_t I) {
  std::uint64_t z = Seed + 0x9e3779b97f4a7c15ull * (I + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<unsigned char>(z ^ (z >> 31));
}

// XOR with the same stream undoes itself, so this one function serves both encoding and decoding.
// Each stream byte depends only on the seed and the position.
String Scramble(const String& Bytes, std::uint64_t Seed) {
  String out = Bytes;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ StreamByte(Seed, i));
  return out;
}

// The key's hash is the starting value, so the byte depends on both the key and the text.
unsigned char CheckByte(const String& Plain, const String& Key) {
  return static_cast<unsigned char>(Fnv1a(Plain, Fnv1a(Key)) & 0xFF);
}

// Three bytes become four characters, and a short last group is filled with "=". "Hi" is 0x48
// 0x69, giving n = 0x486900 and the indexes 18, 6 and 36: "SGk=".
String Base64(const String& Bytes) {
  String out;
  for (std::size_t i = 0; i < Bytes.size(); i += 3) {
    std::uint32_t n = static_cast<unsigned char>(Bytes[i]) << 16;
    if (i + 1 < Bytes.size()) n |= static_cast<unsigned char>(Bytes[i + 1]) << 8;
    if (i + 2 < Bytes.size()) n |= static_cast<unsigned char>(Bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < Bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < Bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

bool FromBase64(const String& Text, String& Bytes) {
  if (Text.size() % 4 != 0) return false;
  String out;
  for (std::size_t i = 0; i < Text.size(); i += 4) {
    std::uint32_t n = 0;
    int pad = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = Text[i + j];
      int v = 0;
      // Padding is accepted only in the last two places of the last group. After one "=" any other
      // character fails, so "AB=C" is refused.
      if (c == '=' && i + 4 == Text.size() && j >= 2) {
        ++pad;
      } else {
        const char* at = pad ? nullptr : std::char_traits<char>::find(kAlphabet, 64, c);
        if (!at) return false;
        v = static_cast<int>(at - kAlphabet);
      }
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each "=" stands for one missing byte: "SGk=" has one and gives two bytes.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  Bytes = std::move(out);
  return true;
}

}  // namespace

// The check byte goes in front of the text before scrambling, so even an empty text stores one
// byte. The leading "~" stays readable and marks the value as encoded.
String EncodeSettingText(const String& Plain, const String& Key) {
  const String bytes = static_cast<char>(CheckByte(Plain, Key)) + Plain;
  String stored = "~";
  stored += Base64(Scramble(bytes, Fnv1a(Key)));
  return stored;
}

// Undoes the steps of EncodeSettingText in reverse order. Plain is set only after the check byte
// matches, so on false the caller's string is unchanged.
bool TryDecodeSettingText(const String& Stored, const String& Key, String& Plain) {
  String bytes;
  // The test for empty bytes covers a lone "~", which is valid base64 of nothing but has no check
  // byte to read.
  if (Stored.empty() || Stored[0] != '~' || !FromBase64(Stored.substr(1), bytes) || bytes.empty()) return false;
  bytes = Scramble(bytes, Fnv1a(Key));
  const String plain = bytes.substr(1);
  if (static_cast<unsigned char>(bytes[0]) != CheckByte(plain, Key)) return false;
  Plain = plain;
  return true;
}
