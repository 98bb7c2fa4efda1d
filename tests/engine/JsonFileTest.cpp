// Reading JSON from outside: the one read path of saves and settings, with its size and nesting
// limits, a parse linear in the text, and numbers that must fit their type.
#include "engine/JsonFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Wraps `inner` in `depth` arrays: Nested(2) is "[[1]]".
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(ParseJson, NestingBeyondTheLimitIsAnErrorNotACrash) {
    struct Case {
        std::string text;
        bool ok;
    };
    // An object is a level like an array, so one around kMaxJsonDepth - 1 arrays is exactly at the
    // limit, and one more array is too much. The texts have no spaces, so they can be compared
    // with the compact dump.
    const Case cases[] = {
        {Nested(engine::kMaxJsonDepth), true},
        {Nested(engine::kMaxJsonDepth + 1), false},
        {"{\"a\":" + Nested(engine::kMaxJsonDepth - 1) + "}", true},
        {"{\"a\":" + Nested(engine::kMaxJsonDepth) + "}", false},
        {Nested(100000), false},                                 // deep enough to overflow any stack walk
        {std::string(100000, '['), false},                       // and never closed
        {"{\"a\":" + std::string(100000, '{'), false},
    };
    for (const Case& c : cases) {
        // Only the start of the text, as some cases are 100,000 characters and more.
        SCOPED_TRACE(c.text.substr(0, 80));
        Json j;
        const std::string error = engine::ParseJson(c.text, j);
        EXPECT_EQ(error.empty(), c.ok) << error;
        if (c.ok) {
            // Copying, printing and destroying a document all walk its nesting, so the limit has
            // to leave room for these too and not just for the parse.
            Json copy = j;  // a document within the limit can be copied and printed
            EXPECT_EQ(copy.dump(), c.text);
        }
    }
}

TEST(ParseJson, KeysKeepTheirOrderAndARepeatedKeyItsFirstPlace) {
    // Both sides of the hash index a large object switches to.
    for (int extra : {0, 40}) {
        SCOPED_TRACE(extra);
        std::string text = "{\"b\":1,\"a\":2";
        std::string expected = text;
        for (int i = 0; i < extra; ++i) {
            text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
            expected += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
        }
        // The second "b" replaces the value 1 but stays in front of "a". Its own keys, "y" before
        // "x", also keep their order.
        text += ",\"b\":{\"y\":[1,{\"z\":null}],\"x\":true},\"k0\":\"last\"}";
        Json j;
        ASSERT_EQ(engine::ParseJson(text, j), "");
        // The library's parser serves as the reference for both content and order.
        const Json library = Json::parse(text);
        EXPECT_EQ(j, library);
        EXPECT_EQ(j.dump(), library.dump());
    }
}

TEST(ParseJson, SyntaxErrorsAreReported) {
    // The last two are well formed at first sight: the byte 0xFF is never valid in UTF-8, and
    // 1e400 is beyond the range of a double.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "\"\xff\"", "1e400"}) {
        SCOPED_TRACE(text);
        // A value to recognise afterwards: a failed parse must not leave half a document, or null,
        // in the caller's variable.
        Json j = 5;
        EXPECT_NE(engine::ParseJson(text, j), "");
        EXPECT_EQ(j, 5) << "left as it was";
    }
}

TEST(ParseJson, ManyKeysParseInOnePass) {
    // 200,000 keys: the library's own ordered parse compares every key with all before it
    // (2 * 10^10 comparisons); this must take well under the test's time.
    std::string text = "{";
    // Builds "0":0,"1":1 and so on, with a comma before each key but the first.
    for (int i = 0; i < 200000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    Json j;
    ASSERT_EQ(engine::ParseJson(text, j), "");
    ASSERT_EQ(j.size(), 200000u);
    EXPECT_EQ(j.begin().key(), "0");
    EXPECT_EQ(j.at("199999"), 199999);
}

TEST(JsonNumberAs, ANumberFitsItsTypeOrIsNothing) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // An integer type takes a number only if it is whole and in range, however it is written, so
    // 12.0 is 12. 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits. A float may
    // round, as 2147483647 does to 2147483648, but must not overflow: 1e40 is above its largest
    // value, about 3.4e38. Strings, booleans and null are not numbers.
    const Case cases[] = {
        {"12", 12, 12.0f},
        {"12.0", 12, 12.0f},
        {"12.5", std::nullopt, 12.5f},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648.0f},
        {"2147483647", std::numeric_limits<int>::max(), 2147483648.0f},
        {"2147483647.0", std::numeric_limits<int>::max(), 2147483648.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"2147483648.0", std::nullopt, 2147483648.0f},
        {"-2147483649", std::nullopt, -2147483648.0f},
        {"4294967297", std::nullopt, 4294967296.0f},
        {"18446744073709551615", std::nullopt, 18446744073709551616.0f},
        {"1e40", std::nullopt, std::nullopt},
        {"-1e40", std::nullopt, std::nullopt},
        {"3.4e38", std::nullopt, 3.4e38f},
        {"\"12\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Json v = Json::parse(c.text);
        EXPECT_EQ(engine::JsonNumberAs<int>(v), c.asInt);
        EXPECT_EQ(engine::JsonNumberAs<float>(v), c.asFloat);
    }
    EXPECT_EQ(engine::JsonNumberAs<int64_t>(Json::parse("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(engine::JsonNumberAs<int64_t>(Json::parse("9223372036854775808")), std::nullopt);
    // This is 2^63, one above the largest int64_t. As a double that largest value rounds up to
    // 2^63 too, so a plain "not greater than the maximum" test would let this through.
    EXPECT_EQ(engine::JsonNumberAs<int64_t>(Json::parse("9223372036854775808.0")), std::nullopt);
}

// Whatever is in the file's place, the reader returns: a missing file, or a reason.
TEST(ReadJsonFile, OnlyAPlainFileWithinTheSizeLimitIsRead) {
    const TempFolder folder;
    const std::string file = (folder.path() / "f.json").string();
    // Two bytes short of the limit: with the braces the file is exactly kMaxReadBytes long, and
    // the extra space of the next case makes it one byte too many.
    const std::string pad = std::string(engine::kMaxReadBytes - 2, ' ');
    struct Case {
        const char* what;
        std::function<void()> make;
        engine::ReadResult result;
        const char* says;
    };
    // The device would never reach its end, and opening a pipe for reading normally waits for a
    // writer. Both must be turned away by what they are, before any reading, or the test would
    // hang.
    const Case cases[] = {
        {"missing", [] {}, engine::ReadResult::Missing, ""},
        {"at the limit", [&] { std::ofstream(file) << "{" << pad << "}"; }, engine::ReadResult::Ok, ""},
        {"one byte over", [&] { std::ofstream(file) << "{ " << pad << "}"; }, engine::ReadResult::Failed, "larger"},
        {"linked to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, engine::ReadResult::Failed,
         "not a plain file"},
        {"a folder", [&] { fs::create_directory(file); }, engine::ReadResult::Failed, "not a plain file"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, engine::ReadResult::Failed,
         "not a plain file"},
        {"a sparse file of a terabyte",
         [&] {
             std::ofstream(file) << "{}";
             // 2^40 bytes in length with almost nothing stored on disk. The size alone has to
             // refuse it; reading it first would exhaust memory.
             fs::resize_file(file, uintmax_t{1} << 40);
         },
         engine::ReadResult::Failed, "larger"},
        {"not JSON", [&] { std::ofstream(file) << "{\"a\":"; }, engine::ReadResult::Failed, "parse error"},
        {"nested too deeply", [&] { std::ofstream(file) << Nested(100000); }, engine::ReadResult::Failed, "nested"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // The cases share one path, so whatever the last one left there goes first, be it a file,
        // folder, pipe or link. For a link only the link is removed, not its target. An error is
        // ignored here.
        fs::remove_all(file, ec);
        c.make();
        Json j;
        std::string error;
        EXPECT_EQ(engine::ReadJsonFile(file, j, error), c.result);
        // An empty `says` is found in any string, so the cases that expect no message pass this
        // check whatever the error holds.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
