/*
 * Checks the reader of pack files against bytes laid out by hand: a count, then for each entry a
 * name and its data, each behind a four-byte little-endian length. A name ends at its first NUL,
 * and a later entry replaces an earlier one of the same name.
 */
#include "SourceCtrl/PackFile.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// clang-format off
const std::string kPack =
    "\x04\0\0\0"
    "\x06\0\0\0" "a.xml\0" "\x03\0\0\0" "old"
    "\x03\0\0\0" "raw" "\x02\x01\0\0"s + std::string(258, '\0') +  // a name without its NUL
    "\x08\0\0\0" "nil\0junk" "\0\0\0\0"
    "\x06\0\0\0" "a.xml\0" "\x03\0\0\0" "new"s;
// clang-format on

TEST(PackFile, ReadsAPackWrittenByteByByte) {
    PackFile pack;
    ASSERT_TRUE(pack.read(kPack));
    EXPECT_EQ(pack.entry("a.xml"), "new");
    EXPECT_EQ(pack.entry("raw"), std::string(258, '\0'));
    EXPECT_EQ(pack.entry("nil"), "");
    EXPECT_EQ(pack.entry("absent"), "");
    EXPECT_EQ(std::distance(pack.begin(), pack.end()), 3);
    EXPECT_TRUE(PackFile().read("\0\0\0\0"s));
}

TEST(PackFile, KeepsWhatCameBeforeTheDamage) {
    // The count takes 4 bytes, the name 4 + 6 and the data 4 + 3, which makes 21.
    constexpr size_t kEndOfFirstEntry = 21;
    for (size_t size = 0; size < kPack.size(); ++size) {
        PackFile pack;
        EXPECT_FALSE(pack.read(kPack.substr(0, size))) << size;
        EXPECT_EQ(pack.entry("a.xml"), size < kEndOfFirstEntry ? "" : "old") << size;
    }
    // Oversized counts and lengths fail, and so does a byte left over.
    for (const auto& bytes :
         {"\xff\xff\xff\xff"s, "\1\0\0\0\xff\xff\xff\xffx"s, "\1\0\0\0\1\0\0\0x\xfc\xff\xff\xffy"s, kPack + "x"}) {
        EXPECT_FALSE(PackFile().read(bytes));
    }
}

}  // namespace
