// The utility library: digests, signing, Base64, AES, map text, random text and stream frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "sdk/bridge/SdkUtil.h"
#include "sdk/bridge/ToolManager.h"

namespace {

// Each utility is held to fixed expected values where they exist, then to a round trip, then to
// malformed input. Text is refused with a log line and an empty result, except that Base64Decode
// returns no value, which keeps a refusal apart from decoded empty text. The hex helpers turn
// readable vectors into raw bytes and back. Log captures are opened before the call they watch. A
// few checks repeat a call through ToolManager, which must behave the same.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Gives two lower-case digits a byte, high half first: 0xf5 becomes "f5".
std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned matters: as a negative char, 0xf5 would shift to a negative index into digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// An input and its expected text, shared by the digest and Base64 suites. As C strings they cannot
// hold a zero byte, so binary data has its own test.
struct TextCase {
    const char* in;
    const char* out;
};

class SdkUtilMd5 : public ::testing::TestWithParam<TextCase> {};
TEST_P(SdkUtilMd5, GivesTheKnownDigest) { EXPECT_EQ(YtDll::Md5(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(SdkUtilRfc1321, SdkUtilMd5,
                         ::testing::Values(TextCase{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                           TextCase{"a", "0cc175b9c0f1b6a831c399e269772661"},
                                           TextCase{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                           TextCase{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                           TextCase{"The quick brown fox jumps over the lazy dog",
                                                    "9e107d9d372bb6826bd81d3542a419d6"}));

class SdkUtilBase64 : public ::testing::TestWithParam<TextCase> {};
TEST_P(SdkUtilBase64, EncodesAndDecodesTheRfcVector) {
    EXPECT_EQ(YtDll::Base64Encode(GetParam().in), GetParam().out);
    // The decoder's answer is optional, so this requires a value to be present as well as equal,
    // even for empty text.
    EXPECT_EQ(YtDll::Base64Decode(GetParam().out), std::string(GetParam().in));
}
INSTANTIATE_TEST_SUITE_P(SdkUtilRfc4648, SdkUtilBase64,
                         ::testing::Values(TextCase{"", ""}, TextCase{"f", "Zg=="}, TextCase{"fo", "Zm8="},
                                           TextCase{"foo", "Zm9v"}, TextCase{"foob", "Zm9vYg=="},
                                           TextCase{"fooba", "Zm9vYmE="}, TextCase{"foobar", "Zm9vYmFy"}));

TEST(SdkUtilBase64Bytes, BinaryBytesRoundTrip) {
    std::string all;
    // Covers the zero byte and the values above 127, which the text vectors leave out.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(YtDll::Base64Decode(YtDll::Base64Encode(all)), all);
}

class SdkUtilBase64Bad : public ::testing::TestWithParam<const char*> {};
TEST_P(SdkUtilBase64Bad, IsRefusedAndLogged) {
    engine::log::Capture log;
    EXPECT_FALSE(YtDll::Base64Decode(GetParam()).has_value());
    EXPECT_TRUE(log.Contains("Base64Decode"));
}
// In order: a length that is not a multiple of four, a character outside the alphabet, a single
// digit whose 6 bits cannot fill a byte, padding in the middle, and padding at the start.
INSTANTIATE_TEST_SUITE_P(SdkUtilMalformed, SdkUtilBase64Bad, ::testing::Values("Zm9", "Zm9v!A==", "Z===", "Zg==Zm8=", "=Zg="));

struct AesCase {
    const char* name;
    const char* keyHex;
    const char* ivHex;
    const char* plainHex;
    const char* cipherHex;  // before the padding block
};

class SdkUtilAes : public ::testing::TestWithParam<AesCase> {};
TEST_P(SdkUtilAes, MatchesTheCbcVectorAndRoundTrips) {
    const AesCase& c = GetParam();
    std::string key = FromHex(c.keyHex), iv = FromHex(c.ivHex), plain = FromHex(c.plainHex);
    // The result is Base64 text, so it is decoded before sizes and bytes are compared.
    std::string encoded = YtDll::AesEncrypt(plain, key, iv);
    auto cipher = YtDll::Base64Decode(encoded);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), plain.size() + 16);  // whole blocks plus a full PKCS#7 block
    // Cuts off the padding block, which the published vectors do not include: 32 plain bytes give
    // 48 cipher bytes, and the first 32 are compared.
    EXPECT_EQ(ToHex(cipher->substr(0, plain.size())), c.cipherHex);
    EXPECT_EQ(YtDll::AesDecrypt(encoded, key, iv), plain);
}
// NIST SP 800-38A F.2.1 and F.2.5.
INSTANTIATE_TEST_SUITE_P(
    SdkUtilSp800_38a, SdkUtilAes,
    ::testing::Values(
        AesCase{"Aes128", "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
                "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        AesCase{"Aes256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172a",
                "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SdkUtilAesText, FixedVectorWithPaddingIsExact) {
    // Checks the padding block too: 16 bytes of plain text encrypt to 32, which take 44 Base64
    // characters.
    EXPECT_EQ(YtDll::AesEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                                FromHex("000102030405060708090a0b0c0d0e0f")),
              "dkmrrIEZskbO6Y6bEukZfYlk4LFJwQt7aC5uOarrcxw=");
    EXPECT_EQ(YtDll::AesEncrypt("hello", "0123456789abcdef", "abcdefghijklmnop"), "y8oEdyGxdhNH6mRWv6Em0J==");
    EXPECT_EQ(YtDll::AesDecrypt("y8oEdyGxdhNH6mRWv6Em0J==", "0123456789abcdef", "abcdefghijklmnop"), "hello");
    // Lengths of 0, 1, 16 and 15 bytes in UTF-8 need 16, 15, 16 and 1 bytes of padding, so both
    // ends of the padding range are used.
    for (std::string text : {std::string(), std::string("x"), std::string(16, 'a'), std::string("日本語 text\n")})
        EXPECT_EQ(YtDll::AesDecrypt(YtDll::AesEncrypt(text, "0123456789abcdef", "abcdefghijklmnop"), "0123456789abcdef",
                                    "abcdefghijklmnop"),
                  text);
}

// A decryption that must be refused; logged is a fragment of the message that tells which check
// refused it.
struct AesBadCase {
    const char* name;
    const char* data;
    const char* key;
    const char* iv;
    const char* logged;
};
class SdkUtilAesBad : public ::testing::TestWithParam<AesBadCase> {};
TEST_P(SdkUtilAesBad, AnswersEmptyAndLogsWithoutTheKey) {
    const AesBadCase& c = GetParam();
    engine::log::Capture log;
    EXPECT_EQ(YtDll::AesDecrypt(c.data, c.key, c.iv), "");
    EXPECT_TRUE(log.Contains(c.logged));
    // Neither the key nor the iv may appear in any line, even when that very value is what was
    // refused.
    for (auto& line : log.Lines()) {
        EXPECT_EQ(line.find(c.key), std::string::npos) << line;
        EXPECT_EQ(line.find(c.iv), std::string::npos) << line;
    }
}
// Each case gets past the checks before the one it aims at. The wrong key has a valid length, so
// it fails only at the padding, and "aGVsbG8=" is valid Base64 but decodes to 5 bytes, not a
// multiple of 16.
INSTANTIATE_TEST_SUITE_P(
    SdkUtilRefused, SdkUtilAesBad,
    ::testing::Values(AesBadCase{"ShortKey", "y8oEdyGxdhNH6mRWv6Em0J==", "secretkey", "abcdefghijklmnop", "key must be"},
                      AesBadCase{"ShortIv", "y8oEdyGxdhNH6mRWv6Em0J==", "0123456789abcdef", "ivivivivi", "iv must be"},
                      AesBadCase{"WrongKey", "y8oEdyGxdhNH6mRWv6Em0J==", "fedcba9876543210", "abcdefghijklmnop",
                                 "bad padding"},
                      AesBadCase{"NotBase64", "not base64!", "0123456789abcdef", "abcdefghijklmnop", "Base64Decode"},
                      AesBadCase{"PartBlock", "aGVsbG8=", "0123456789abcdef", "abcdefghijklmnop", "whole blocks"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SdkUtilAesEncrypt, BadKeyGivesEmptyText) {
    engine::log::Capture log;
    EXPECT_EQ(YtDll::AesEncrypt("data", "k", "abcdefghijklmnop"), "");
    EXPECT_TRUE(log.Contains("AesEncrypt: key must be"));
}

TEST(SdkUtilDic, RoundTripsAnyText) {
    // The values include the separators and the percent sign themselves, which survive only if
    // they are escaped. An empty map and an empty value are both legal.
    const YtDll::Dic cases[] = {
        {},
        {{"a", "1"}},
        {{"user", "p 1"}, {"q", "a=b&c=d"}, {"pct", "100%"}, {"utf", "日本"}, {"empty", ""}},
    };
    for (const auto& map : cases) EXPECT_EQ(YtDll::StringToDic(YtDll::DicToString(map)), map);
    // Pairs come out in key order whatever order they were given in, and a space becomes %20.
    // Signing relies on this fixed order.
    EXPECT_EQ(YtDll::DicToString({{"b", "2"}, {"a", "x y"}}), "a=x%20y&b=2");
}

class SdkUtilDicBad : public ::testing::TestWithParam<const char*> {};
TEST_P(SdkUtilDicBad, GivesAnEmptyMapAndLogs) {
    engine::log::Capture log;
    EXPECT_TRUE(YtDll::StringToDic(GetParam()).empty());
    EXPECT_TRUE(log.Contains("StringToDic: malformed"));
}
// In order: no equals sign, an empty pair, an empty key, a trailing separator, an escape that is
// not hex, an escape cut short, a second equals sign, and a repeated key. One bad pair empties the
// whole map, so no partial result is returned.
INSTANTIATE_TEST_SUITE_P(SdkUtilMalformed, SdkUtilDicBad,
                         ::testing::Values("novalue", "a=1&&b=2", "=1", "a=1&", "a=%zz", "a=%4", "a=1=2", "a=1&a=2"));

TEST(SdkUtilGenSign, IsTheDigestOfTheSortedPairsAndKey) {
    // md5("amount=100&nonce=abc123&user=p%201&key=secret")
    YtDll::Dic map{{"user", "p 1"}, {"nonce", "abc123"}, {"amount", "100"}};
    EXPECT_EQ(YtDll::GenSign("secret", map), "04bf7b36f5fb80404a910045473e8111");
    // An existing sign entry is left out of the digest, so a map that already carries its
    // signature still gives the same one.
    map["sign"] = "stale";
    EXPECT_EQ(YtDll::GenSign("secret", map), "04bf7b36f5fb80404a910045473e8111");
    EXPECT_NE(YtDll::GenSign("other", map), "04bf7b36f5fb80404a910045473e8111");
    EXPECT_EQ(ToolManager::GenSign("k", {{"a", "1"}, {"b", "2"}}), "f8f06afa2e241a36469b9dac959b3474");
}

TEST(SdkUtilRandom, HasTheLengthAndAlphabet) {
    engine::Random rng(42);
    for (int length : {-3, 0, 1, 16, 500}) {
        std::string s = YtDll::GetRandomString(length, rng);
        // The clamp comes before the cast, since -3 turned into size_t would be a huge number.
        EXPECT_EQ(s.size(), static_cast<size_t>(std::max(length, 0)));
        for (char c : s) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) != 0) << c;
    }
    std::set<char> seen;
    for (char c : YtDll::GetRandomString(5000, rng)) seen.insert(c);
    // 26 upper-case letters, 26 lower-case and 10 digits. With 5000 draws each turns up about 80
    // times on average, and the fixed seed makes the outcome repeatable.
    EXPECT_EQ(seen.size(), 62u);
    EXPECT_EQ(ToolManager::GetRandomString(8).size(), 8u);
}

TEST(SdkUtilRandom, SameSeedGivesSameText) {
    // Separate generators, because drawing text advances the one it uses; a and b start equal and
    // stay in step.
    engine::Random a(7), b(7), c(8);
    std::string first = YtDll::GetRandomString(32, a);
    EXPECT_EQ(first, YtDll::GetRandomString(32, b));
    EXPECT_NE(first, YtDll::GetRandomString(32, c));
}

TEST(SdkUtilStream, FrameRoundTripsAndHasItsHeader) {
    YtDll::Bytes frame = YtDll::StreamRequestByte("hi", 0x01020304);
    // Four bytes of body length, then four of tag, both with the highest byte first, then the
    // body.
    EXPECT_EQ(frame, (YtDll::Bytes{0, 0, 0, 2, 1, 2, 3, 4, 'h', 'i'}));
    EXPECT_EQ(YtDll::StreamResponseString(0x01020304, frame), "hi");
    // A negative tag and an empty body are both legal.
    EXPECT_EQ(YtDll::StreamResponseString(-5, YtDll::StreamRequestByte("", -5)), "");
    // 70000 is 0x11170, so the length needs more than two of its bytes.
    std::string big(70000, 'z');
    EXPECT_EQ(ToolManager::StreamResponseString(9, ToolManager::StreamRequestByte(big, 9)), big);
}

struct FrameBadCase {
    const char* name;
    YtDll::Bytes data;
    const char* logged;
};
class SdkUtilStreamBad : public ::testing::TestWithParam<FrameBadCase> {};
TEST_P(SdkUtilStreamBad, GivesEmptyTextAndLogs) {
    engine::log::Capture log;
    // The caller expects tag 7, so the cases carry 7 unless the tag is what they test.
    EXPECT_EQ(YtDll::StreamResponseString(7, GetParam().data), "");
    EXPECT_TRUE(log.Contains(GetParam().logged));
}
// "Short" has 3 bytes where the header needs 8. "Oversized" claims 4294967295 body bytes and has
// none; adding the 8 header bytes in 32 bits would wrap to 7, so the length must be checked
// without that overflow.
INSTANTIATE_TEST_SUITE_P(
    SdkUtilRefused, SdkUtilStreamBad,
    ::testing::Values(FrameBadCase{"Short", {0, 0, 0}, "no header"},
                      FrameBadCase{"OtherTag", {0, 0, 0, 1, 0, 0, 0, 8, 'x'}, "frame tag 8"},
                      FrameBadCase{"Truncated", {0, 0, 0, 5, 0, 0, 0, 7, 'x'}, "says 5 body bytes but carries 1"},
                      FrameBadCase{"Oversized", {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 7}, "body bytes"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
