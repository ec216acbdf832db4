// Data files, sheets, the small JSON reader, buckets and the serializable dictionary.
#include "foundation/assets/buckets.h"
#include "foundation/csv/io.h"
#include "foundation/data/serializable_dictionary.h"
#include "foundation/json/parser.h"
#include "support/world_test.h"

namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

class DataTest : public WorldTest {
 protected:
  // Every call overwrites the same file.txt, so a test has one such file at a time.
  TextAssetFile FileOf(std::string_view bytes) {
    WriteSaveFile("file.txt", bytes);
    return TextAssetFile((saveFolder() / "file.txt").string());
  }
  CSV::Sheet SheetOf(std::string_view text) { return CSV::IO::Read(FileOf(text)); }
};

TEST_F(DataTest, LinesEndAtEveryKindOfLineEnd) {
  // A carriage return followed by a line feed is one line end, while two line feeds in a row
  // enclose an empty line.
  TextAssetFile file = FileOf("a\r\nb\rc\n\nrest\nof it");
  for (const char* line : {"a", "b", "c", ""}) EXPECT_EQ(file.ReadLine(), line);
  EXPECT_EQ(file.ReadAllText(), "rest\nof it");
  // Nothing left to read is nullopt, which keeps it apart from an empty line; an empty file has no
  // line at all.
  EXPECT_EQ(file.ReadAllText(), std::nullopt);
  EXPECT_EQ(FileOf("").ReadLine(), std::nullopt);
}

// The byte order mark itself is not part of the text. The four-byte little-endian mark begins with
// the two-byte one, so the longer has to be tried first. Without a mark the bytes are read as
// UTF-8, and whatever cannot be decoded becomes U+FFFD instead of ending the read.
TEST_F(DataTest, AByteOrderMarkSelectsTheEncoding) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xEF\xBB\xBFz", "z"},
      {"\xFF\xFEz\0\x3D\xD8\x00\xDE"sv, "z\U0001F600"},
      {"\xFE\xFF\xD8\x3D\0z\0"sv, "\uFFFDz\uFFFD"},
      {"\xFF\xFE\0\0z\0\0\0"sv, "z"},
      {"\0\0\xFE\xFF\0\0\0z\xFF\0\0\0"sv, "z\uFFFD"},
      {"y\xFFz", "y\uFFFDz"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FileOf(bytes).ReadAllText(), text);
}

TEST_F(DataTest, RelativePathsAreReadFromTheDataFolder) {
  WriteDataFile("Sample/a.txt", "packaged");
  const std::filesystem::path root = App::platform().dataFolder;
  EXPECT_EQ(TextAssetFile("Sample/a.txt").ReadAllText(), "packaged");
  // Everything up to and including the data folder's name is cut, so a path written from a
  // project's root finds the same file.
  EXPECT_EQ(TextAssetFile("project" / root.filename() / "Sample/a.txt").ReadAllText(), "packaged");

  EXPECT_FALSE(TextAssetFile("Sample/b.txt").IsOpen());
  // A file that did not open reads as an empty sheet.
  EXPECT_TRUE(CSV::IO::Read(TextAssetFile("Nowhere/b.txt")).IsEmpty());
  EXPECT_FALSE(TextAssetFile("Sample").IsOpen());
  // One error for each failed open, in the order above: a missing file, a missing directory, and a
  // directory given as a file.
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(
          "TextAssetReader could not open b.txt\n  Provided path: 'Sample/b.txt'\n  Searched in:\n    '" +
              root.string() + "'\n  Reason:\n    The specified file does not exist.",
          EndsWith("The path contains a directory that does not exist."), HasSubstr("Sample")));
}

TEST_F(DataTest, ASavePathThatHoldsTheDataFoldersNameIsNotCut) {
  const std::filesystem::path name = App::platform().dataFolder.filename();
  std::filesystem::create_directory(saveFolder() / name);
  WriteSaveFile((name / "profile.save").string(), "saved");
  // The path is absolute. Cutting it after the folder's name, as is done for relative paths, would
  // look for profile.save in the data folder.
  EXPECT_EQ(TextAssetFile(saveFolder() / name / "profile.save").ReadAllText(), "saved");
}

TEST(SheetDialect, SplitsFields) {
  // Blanks outside quotes are dropped, even inside a field. A remark takes the unfinished field
  // before it along, so "a,b# remark" leaves just "a". Quotes merely switch quoting on and off: a
  // doubled one is no escape, and one left open shields commas and # up to the end of the line.
  const std::pair<const char*, CSV::Fields> cases[] = {
      {R"(a,"b, c",d)", {"a", "b, c", "d"}},
      {"a b,\tc\u00a0", {"ab", "c"}},
      {"", {""}},
      {",", {"", ""}},
      {"  # remark", {}},
      {"a,b# remark", {"a"}},
      {R"("a""b",c"d,#e)", {"ab", "cd,#e"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CSV::IO::Split(line), fields) << line;
}

TEST_F(DataTest, CellsOfAnotherTypeGiveTheDefault) {
  const CSV::Row row =
      SheetOf("empty,comma,half,whole,exp,flag,one,one\n,\"1,5\",.5,-5.0,1e5,Yes,2,1").GetRow(0);
  // None of these is a whole number: a decimal comma, a fraction and an exponent all give the
  // default, as does a column that does not exist.
  for (const char* key : {"empty", "comma", "half", "exp", "flag", "absent"})
    EXPECT_EQ(row.GetInt(key, 9), 9) << key;
  // The key is trimmed before the lookup, and -5.0 counts as whole.
  EXPECT_EQ(row.GetInt(" whole ", 9), -5);
  EXPECT_EQ(row.GetFloat("half", 9), 0.5f);
  EXPECT_EQ(row.GetFloat("exp", 9), 9);
  EXPECT_TRUE(row.GetBool("flag", false));
  EXPECT_FALSE(row.GetBool("one", false));
  EXPECT_FALSE(row.Contains("Flag"));
  // Two columns are named "one", with the values 2 and 1; the later one wins.
  EXPECT_THAT(row.Drop("flag").ToString(), EndsWith("exp: 1e5 one: 1 "));
}

TEST_F(DataTest, AHeaderIsGuessedFromTheTypesOfTheFirstTwoRows) {
  // The second column is text in the first row and a number in the next, so the first row is taken
  // as the header.
  EXPECT_THAT(SheetOf("# remark\nid,hp\nwalker,10").Header, ElementsAre("id", "hp"));
  EXPECT_TRUE(SheetOf("id,hp").IsEmpty());

  CSV::Sheet texts = SheetOf("id,kind\nwalker,ground\ntank,ground");
  // Both rows are text throughout, which gives no hint, so the names are made up and the first row
  // stays as data.
  EXPECT_THAT(texts.Header, ElementsAre("Column00", "Column01"));
  texts.SetFirstRowAsHeader();
  // A second call must change nothing. Taking another row would make "walker" and "ground" the
  // header and lose the column "kind".
  texts.SetFirstRowAsHeader();
  EXPECT_THAT(texts.ValueCounts("kind"), ElementsAre(Pair("ground", 2)));
  // An index past the last row gives an empty row.
  EXPECT_THAT(texts.GetRow(2).Keys(), IsEmpty());

  CSV::Sheet empty = SheetOf("");
  empty.SetFirstRowAsHeader();
  EXPECT_EQ(empty.ToString(), "Sheet is empty.");
}

TEST_F(DataTest, RaggedSheetsAreReportedAndStillRead) {
  // The widest row sets the number of columns, and the one that the header does not name gets a
  // made-up name. The blank line is kept as a row, so "3" is row 2.
  const CSV::Sheet sheet = SheetOf("id\n1,22\n\n3");
  EXPECT_THAT(sheet.GetRow(0).Keys(), ElementsAre("id", "Column01"));
  EXPECT_EQ(sheet.GetRow(2)["Column01"].Type, CSV::CellType::None);
  EXPECT_EQ(sheet.Get("hp", 0).Type, CSV::CellType::None);
  EXPECT_EQ(sheet.ToString(), "id  Column01  \n1   22        \n              \n3             \n");
  // The short rows are reported once for the whole sheet, not once for each.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Sheet.Check: "),
                                              EndsWith("file.txt:2\n  line has 1 fields, expected 2.")),
                                        "Sheet.Get: no column 'hp'"));
}

TEST_F(DataTest, TheSmallJsonReaderTakesItsSubset) {
  // Commas may be missing or trail, a backslash stands for itself, words are read in any case,
  // null becomes False, and text after the first value is ignored.
  const JSON::Value value = JSON::Value::Load(
      FileOf(R"( {"s": "a\b", "n": 2.75, "at": {"X": 1, "Z": 3} "list": [1 2, 3, TRUE, null,]} ignored)")
          .Path);
  EXPECT_EQ(value.ToString(), R"({"s":"a\b","n":2.75,"at":{"X":1,"Z":3},"list":[1,2,3,True,False]})");
  EXPECT_TRUE(value["list"].IsVector3());
  EXPECT_FALSE(value["at"].IsVector3());
  // The missing Y comes from the default, which is also why "at" does not pass as a vector above.
  EXPECT_EQ(value["at"].AsVector3(Vec3(9)), Vec3(1, 9, 3));
  // An object indexed by number gives a null value, which can itself be indexed.
  EXPECT_TRUE(value[0]["list"].IsNull());
  // The element is the number 2, taken as the enumerator's value; Dot would be the default.
  EXPECT_EQ(value["list"][1].AsEnum(JSON::TokenType::Dot), JSON::TokenType::OpenBracket);

  int number = 0;
  EXPECT_TRUE(value.TryGetValue("n", number));
  // 2.75 is cut to 2, not rounded.
  EXPECT_EQ(number, 2);
  EXPECT_FALSE(value.TryGetValue("s", number));
  // A failed read sets the output to zero and does not leave the 2 in it.
  EXPECT_EQ(number, 0);
}

TEST(SmallJson, SaysWhyItFails) {
  // Negative numbers, empty lists and empty objects are outside the subset. The last case ends at
  // the depth limit, long before its 100000 brackets are used up.
  const std::pair<std::string, const char*> cases[] = {
      {"-1", "Unknown token -"},
      {"[ ]", "Unexpected token ]"},
      {"{ }", "Expected Quote but got CloseBrace"},
      {"[1,", "Unexpected token 0"},
      {R"({"a":1)", "Expected Quote but got EndOfStream"},
      {R"("open)", "Expected Quote but got EndOfStream"},
      {R"({"a":1,"a":2})", "Duplicate key a"},
      {"1.2.3", "'1.2.3' is not a number."},
      {std::string(100000, '['), "Nested more than 200 levels deep"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { JSON::Parser::Parse(c.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(c.second)));
  }
}

TEST_F(DataTest, ArbitraryBytesEndInAValueOrAClearError) {
  const std::string_view pieces[] = {"{",  "}",           "[",    "]",        "\"",       "\"k\":", ",",
                                     "\n", "\r",          " ",    "#",        "-",        ".",      "7",
                                     "no", "99999999999", "\xC3", "\xFF\xFE", "\xFE\xFF", "\0\0"sv};
  TextAssetFile file = FileOf("");
  // The fixed seed makes every run try the same bytes.
  RandomGenerator random(7);
  int parsed = 0;
  for (int round = 0; round < 1500; ++round) {
    std::string bytes;
    for (int length = random.Range(0, 30); length > 0; --length) {
      // The picks -2 and -1 stand for one random byte, the rest for a piece. The upper bound must
      // be exclusive, or the index would run past the last piece.
      const int pick = random.Range(-2, static_cast<int>(std::size(pieces)));
      bytes += pick < 0 ? std::string(1, static_cast<char>(random.Next())) : std::string(pieces[pick]);
    }

    // Replaces the reader in memory, so that no round has to write a file.
    file.Reader = TextReader(DecodeTextFile(bytes));
    const CSV::Sheet sheet = CSV::IO::Read(file);
    const std::string table = sheet.ToString();
    // Invalid UTF-8 would come back from the round trip with replacement characters and so differ.
    ASSERT_EQ(EncodeUtf8(DecodeUtf8(table)), table);
    for (const CSV::Row& row : sheet.GetRows()) {
      for (const auto& [name, cell] : row.GetCells()) {
        const int whole = cell.AsInt(-1);
        // A cell gives either the default or the number it holds, so 99999999999 must not wrap
        // round to some other int.
        ASSERT_TRUE(whole == -1 || static_cast<float>(whole) == cell.AsFloat()) << cell.StringValue;
      }
    }
    // These two errors are the accepted ways to refuse input; any other exception fails the test.
    try {
      parsed += !JSON::Parser::Parse(bytes).ToString().empty();
    } catch (const JSON::ParseError&) {
    } catch (const FormatError&) {
    }
  }
  // Guards against a reader that refuses nearly everything, which would pass the checks above.
  EXPECT_GT(parsed, 100);
  EXPECT_THAT(TakeErrors(), testing::Each(StartsWith("Sheet.Check: ")));
}

TEST_F(DataTest, BucketsDifferInWhichOfTwoEntriesAnswers) {
  using namespace Ostrel::Utils;
  const Asset<ObjectTemplate> first = MakeTemplate("first", {});
  const Asset<ObjectTemplate> second = MakeTemplate("second", {});
  const PrefabBucket prefabs{{{"enemy_a", first}, {"Enemy_A", second}}};
  // Keys match in any case, and here the first of two equal ones answers.
  EXPECT_EQ(prefabs.Get("ENEMY_A"), first);
  // The key is not trimmed, so the trailing space makes it unknown and the fallback is returned.
  EXPECT_EQ(prefabs.Get("enemy_a ", second), second);

  const ColorBucket colors{{{"ice", Color::White()}, {"ICE", Color::Blue()}}};
  // Here the last of two equal keys wins, and an unknown one gives black.
  EXPECT_EQ(colors.Get("Ice"), Color::Blue());
  EXPECT_EQ(colors.Get("fire"), Color::Black());

  const AudioBucket sounds{{{.name = "shot", .loop = true}, {.name = "shot"}}};
  // As with prefabs the first entry answers; the second does not loop.
  EXPECT_TRUE(sounds.AudioClipLoops("SHOT"));
}

TEST(SerializableDictionary, KeepsItsMirrorListInStep) {
  ProjectTools::SerializableDictionary<std::string, int> dictionary;
  const auto records = [&] {
    std::string text;
    for (const auto& r : dictionary.dictionaryList) {
      // Reads the key without checking that there is one, so it may be called only once
      // OnBeforeSerialize has dropped the record without a key.
      text += fmt::format("{}:{}={}{} ", r.index, *r.Key, r.Value, r.isKeyDuplicated ? "!" : "");
    }
    return text;
  };

  // The second record has no key and is skipped, and of the two for "b" the first gives the value.
  dictionary.dictionaryList = {{"b", 1}, {}, {"d", 2}, {"b", 3}};
  dictionary.OnAfterDeserialize();
  EXPECT_THAT(dictionary, ElementsAre(Pair("b", 1), Pair("d", 2)));

  dictionary["c"] = 4;
  dictionary["a"] = 5;
  dictionary["b"] = 6;
  dictionary.erase("d");
  dictionary.OnBeforeSerialize();
  // The record of "b" is updated in place and its duplicate is kept and marked, the records of "d"
  // and of no key are gone, and new keys follow in the order they were added, not sorted.
  EXPECT_EQ(records(), "0:b=6 1:b=3! 2:c=4 3:a=5 ");
  EXPECT_THROW(dictionary.at("d"), std::out_of_range);
}

}  // namespace
