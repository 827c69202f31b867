// Finding a map in pasted text: every form, with words around it, read only
// as a whole word; what is refused and why; and laws over many maps and
// many texts that hold none.

#include "map_code_text.h"
#include "old_share_code.h"
#include "share_code.h"

#include <gtest/gtest.h>
#include <random>

namespace tavrin {
namespace {

// The first map of seed 7, as `tavrin-cli generate --seed 7` prints it.
const std::string Seed7 = "dbhdffefjdgfedheejcbhdefgcggdjddfhdjebedcefdgeahecifeecdffch";

std::optional<TFoundMapCode> Map(TMapCodeForm form, std::string s) {
    return TFoundMapCode{form, std::move(s), {}};
}

std::optional<TFoundMapCode> SeedMap(std::uint32_t n, std::int64_t k) {
    return TFoundMapCode{TMapCodeForm::Seed, {}, {n, k}};
}

TEST(MapCodeText, FindsEveryFormOnlyAsAWholeWord) {
    const std::string code = ShareCode(Seed7);
    std::string symbols = code;
    std::erase(symbols, '-');
    std::string wrong = code;
    wrong[3] = wrong[3] == 'A' ? 'B' : 'A';
    std::string badRotation = Seed7;
    badRotation[14] = 'k';
    std::string oddBytes = Seed7;
    oddBytes[4] = ' ';
    oddBytes[3] = '\\';
    const std::string old = OldShareCode(Seed7);
    std::string moved = Seed7;
    for (std::size_t i = 0; i < moved.size(); i += 3)
        moved[i] = static_cast<char>(moved[i] + 2);
    const std::string wrapped = code.substr(0, 10) + "\r\n" + code.substr(10);
    const std::string cutInGroup = code.substr(0, 12) + "\n" + code.substr(12);
    const struct {
        const char* name;
        std::string text;
        std::optional<TFoundMapCode> found;
        const char* refusal = nullptr;
    } rows[] = {
        {"share code", code, Map(TMapCodeForm::ShareCode, Seed7)},
        {"share code in a sentence", "Try this one: " + code + ", it is great!",
         Map(TMapCodeForm::ShareCode, Seed7)},
        {"share code in backticks", "`" + symbols + "`", Map(TMapCodeForm::ShareCode, Seed7)},
        {"share code inside a longer word", "X" + symbols + " or " + symbols + "_1", std::nullopt,
         ShareCodeMistakeText},
        {"share code wrapped after a hyphen", "map: " + wrapped,
         Map(TMapCodeForm::ShareCode, Seed7)},
        {"share code cut inside a group", cutInGroup, std::nullopt, ShareCodeMistakeText},
        {"link", "open tavrin:" + code + " now", Map(TMapCodeForm::Link, Seed7)},
        {"link with slashes", "tavrin://" + code, Map(TMapCodeForm::Link, Seed7)},
        {"earlier code, whole", " " + old + "\n", Map(TMapCodeForm::ShareCode, Seed7)},
        {"earlier link, whole", "tavrin:" + old, Map(TMapCodeForm::Link, Seed7)},
        {"earlier code among words", "see " + old, std::nullopt, ShareCodeMistakeText},
        {"earlier code of a moved map", OldShareCode(moved), std::nullopt, ShareCodeMistakeText},
        {"map string", Seed7, Map(TMapCodeForm::MapString, Seed7)},
        {"map string in quotes", "code \"" + Seed7 + "\".", Map(TMapCodeForm::MapString, Seed7)},
        {"map string of odd bytes, alone", "\t" + oddBytes + "\r\n",
         Map(TMapCodeForm::MapString, oddBytes)},
        {"map string with a bad rotation, alone", badRotation,
         Map(TMapCodeForm::MapString, badRotation)},
        {"map string with a bad rotation, among words", "x " + badRotation,
         Map(TMapCodeForm::MapString, badRotation)},
        {"a good map string wins over a bad one", badRotation + " " + Seed7,
         Map(TMapCodeForm::MapString, Seed7)},
        {"map string in a longer word", "map:" + Seed7, std::nullopt},
        {"seed", "look at seed 7", SeedMap(7, 1)},
        {"the status bar's naming", "Seed 12345, map 3", SeedMap(12345, 3)},
        {"seed slash", "seed: 42/9", SeedMap(42, 9)},
        {"number slash number", "play 4294967295/2 tonight", SeedMap(4294967295u, 2)},
        {"a sentence of 60 characters",
         "Here is a map for tonight: seed 12345, map 3. Have fun!!!!", SeedMap(12345, 3)},
        {"link before the seed", "seed 3 or tavrin:" + code, Map(TMapCodeForm::Link, Seed7)},
        {"a date is no seed", "on 12/25/2026", std::nullopt},
        {"a fraction is no seed", "add 3/4.5 cups", std::nullopt},
        {"a seed too large", "seed 4294967296", std::nullopt, SeedRangeText},
        {"a seed in powers of ten", "seed 1e9", std::nullopt, SeedRangeText},
        {"a negative seed", "seed -3", std::nullopt, SeedRangeText},
        {"a seed too large, with a slash", "4294967296/1", std::nullopt, SeedRangeText},
        {"a map number too large", "5/100001", std::nullopt, MapNumberText},
        {"map 0", "7/0", std::nullopt, MapNumberText},
        {"a map number too large, named", "Seed 7, map 100001", std::nullopt, MapNumberText},
        {"a map number far too large", "Seed 7, map 1000000000", std::nullopt, MapNumberText},
        {"a negative map number", "Seed 7, map -3", std::nullopt, MapNumberText},
        {"mistaken code", "here: " + wrong, std::nullopt, ShareCodeMistakeText},
        {"mistaken link", "tavrin:" + wrong, std::nullopt, ShareCodeMistakeText},
        {"plain words", "hello world, internationalisation", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& row : rows) {
        const TMapCodeSearch search = FindMapCode(row.text);
        EXPECT_EQ(search.Found, row.found) << row.name;
        EXPECT_STREQ(search.Refusal, row.refusal) << row.name;
    }
}

// Among them the codes that a split at a backtick once read as another map
// (seeds 44, 296, 31968000).
TEST(MapCodeText, ClassicCodesOfManySeedsReadAsThemselves) {
    std::vector<std::uint32_t> seeds = {44, 296, 31968000};
    for (std::uint32_t seed = 0; seed < 1500; ++seed)
        seeds.push_back(seed);
    for (const std::uint32_t seed : seeds) {
        const std::string map = MapStringOfSeed({seed, 1});
        const auto found = Map(TMapCodeForm::MapString, map);
        EXPECT_EQ(FindMapCode(map).Found, found) << seed;
        EXPECT_EQ(FindMapCode("map of the week:\n" + map + " -- enjoy").Found, found) << seed;
    }
}

std::string RandomWord(std::mt19937& random, std::string_view alphabet, std::size_t size) {
    std::string word;
    for (std::size_t i = 0; i < size; ++i)
        word += alphabet[random() % alphabet.size()];
    return word;
}

TEST(MapCodeText, ShareCodesAmongRandomWordsReadAsThemselves) {
    std::mt19937 random(29);
    constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (std::uint32_t seed = 0; seed < 150; ++seed) {
        const std::string map = MapStringOfSeed({seed, 1});
        std::string text;
        for (int w = 0; w < 8; ++w)
            text += RandomWord(random, letters, 1 + random() % 40) + (w % 3 ? " " : ", ");
        text += ShareCode(map) + ". " + RandomWord(random, letters, 36);
        EXPECT_EQ(FindMapCode(text).Found, Map(TMapCodeForm::ShareCode, map)) << text;
    }
}

// Hashes, numbers, identifiers, tokens and addresses of every length hold
// no map. (The figure for a million of each is in the measuring test.)
TEST(MapCodeText, TextsThatHoldNoMapFindNone) {
    const char* const fixed[] = {
        "d41d8cd98f00b204e9800998ecf8427e",
        "+1 (555) 123-4567",
        "FileAlterationMonitor",
        "https://example.com/a/b?q=ABCDEF0123456789ABCDEF0123456789ABCD#x",
        "ghp_16C7e42F292c6912E7710c838347Ae178B4a",
        "550e8400-e29b-41d4-a716-446655440000",
        "123456789012345678901234567890123456",
    };
    for (const char* text : fixed)
        EXPECT_FALSE(FindMapCode(text).Found) << text;
    std::mt19937 random(1266);
    const std::string_view alphabets[] = {
        "0123456789abcdef", "0123456789",
        "abcdefghijklmnopqrstuvwxyzABCDEFGHJKMNPQRSTVWXYZ0123456789",
        "0123456789ABCDEFGHJKMNPQRSTVWXYZ"};
    for (int i = 0; i < 20000; ++i) {
        const std::string_view alphabet = alphabets[i % 4];
        const std::size_t size = i % 5 == 0 ? 36 : 12 + random() % 100;
        const std::string word = RandomWord(random, alphabet, size);
        EXPECT_FALSE(FindMapCode(word).Found) << word;
    }
}

// A paste of any size answers at once; only its first MaxMapCodeTextBytes are
// read, and when they hold no map the answer says so.
TEST(MapCodeText, LongTextIsCutWithAnAnswer) {
    std::string repeated;
    for (int i = 0; i < 5000000; ++i)
        repeated += "1/";
    EXPECT_FALSE(FindMapCode(repeated).Found);
    EXPECT_STREQ(FindMapCode(repeated).Refusal, MapCodeTextTooLongText);
    const std::string code = ShareCode(Seed7);
    const std::string words(MaxMapCodeTextBytes, ' ');
    EXPECT_EQ(FindMapCode(code + words).Found, Map(TMapCodeForm::ShareCode, Seed7));
    std::string noBlanks = code;
    while (noBlanks.size() <= MaxMapCodeTextBytes)
        noBlanks += ",x";
    EXPECT_EQ(FindMapCode(noBlanks).Found, Map(TMapCodeForm::ShareCode, Seed7));
    const TMapCodeSearch late = FindMapCode(words + code);
    EXPECT_FALSE(late.Found);
    EXPECT_STREQ(late.Refusal, MapCodeTextTooLongText);
}

TEST(MapCodeText, SeedMapsAreThoseOfTheGenerator) {
    EXPECT_EQ(MapStringOfSeed({7, 1}), Seed7);
    EXPECT_NE(MapStringOfSeed({7, 2}), Seed7);
}

} // namespace
} // namespace tavrin

namespace tavrin {

// A pinned code among words brings its pins along; a plain one brings none.
TEST(MapCodeText, APinnedCodeBringsItsPins) {
    const std::string map = MapStringOfSeed({12345, 1});
    const TMapCodeSearch pinned =
        FindMapCode("re-roll this: " + ShareLink(map, AllPins ^ 2u) + " ok");
    ASSERT_TRUE(pinned.Found);
    EXPECT_EQ(pinned.Found->Form, TMapCodeForm::Link);
    EXPECT_EQ(pinned.Found->MapString, map);
    EXPECT_EQ(pinned.Found->Pins, AllPins ^ 2u);
    EXPECT_EQ(FindMapCode(ShareCode(map)).Found->Pins, 0u);
}

} // namespace tavrin
