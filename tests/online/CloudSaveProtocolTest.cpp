// The wire readers, the save sets, the player code and the cloud settings: tables of replies.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Saves.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

namespace {

using U = CloudSave_Utils;
using Load = CloudSave_ServerCoroutine_LoadGameSave;

// Runs without a server: replies are built as strings and given to the readers. The fixed salt
// makes the digests made here agree with those the readers work out.
class CloudSaveProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloudSave_Config::Settings s;
        s.md5salt = "saltsaltsaltsaltsaltsaltsaltsalt";
        CloudSave_Config::SetForTests(s);
    }
    // The settings are held by CloudSave_Config and not by the fixture, so they have to be taken
    // back after each test.
    void TearDown() override { CloudSave_Config::SetForTests(std::nullopt); }
    // Gives the digest that a save block must carry for this data. It reads the current settings,
    // so it is valid only after SetUp.
    static std::string D(const std::string& data) { return U::MD5_encryptWithSalt(data, CloudSave_Config::Get().md5salt); }
    // Builds one save block as the server sends it. An empty digest means the right one is filled
    // in, and props must begin with a blank because it follows the digest directly.
    static std::string Block(const std::string& name, const std::string& data, const std::string& props = "",
                             const std::string& digest = "") {
        return "<##SAVE_" + name + "=" + (digest.empty() ? D(data) : digest) + props + ">" + data + "</##SAVE>";
    }
};

TEST_F(CloudSaveProtocolTest, DigestsAreLowerCaseAndOnlyTheSaveDigestIsSalted) {
    EXPECT_EQ(U::MD5_encrypt("password"), "5f933566e6a228758725650790720349");
    EXPECT_EQ(U::MD5_encryptWithSalt("password", ""), U::MD5_encrypt("password"));
    EXPECT_NE(U::MD5_encryptWithSalt("data", "a"), U::MD5_encryptWithSalt("data", "b"));
    // The salt is appended to the data with nothing between them, so "da" and "ta" hash like
    // "data".
    EXPECT_EQ(U::MD5_encryptWithSalt("da", "ta"), U::MD5_encrypt("data"));
    EXPECT_TRUE(U::IsDigest(U::MD5_encrypt("x")));
    EXPECT_FALSE(U::IsDigest("5F4DCC3B5AA765D61D8327DEB882CF99"));
}

TEST_F(CloudSaveProtocolTest, TagReaders) {
    std::string text, ext;
    EXPECT_TRUE(U::ParseErrorCode("x<ERROR=tKey#more>y", text, ext));
    EXPECT_EQ(text, "tKey");
    EXPECT_EQ(ext, "more");
    // Without the closing bracket it still counts as an error, and the whole reply becomes the
    // text.
    EXPECT_TRUE(U::ParseErrorCode("<ERROR=tKey", text, ext));
    EXPECT_EQ(text, "<ERROR=tKey");
    EXPECT_FALSE(U::ParseErrorCode("fine", text, ext));
    // A reply without an error must clear both outputs, which still hold the values of the call
    // before.
    EXPECT_EQ(text + ext, "");

    struct IntCase {
        const char* reply;
        bool ok;
        int value;
    };
    // The number must fill the tag exactly: a leading blank, a missing bracket or a value one
    // above the largest 32-bit int is refused.
    const IntCase ints[] = {{"<MIN_SAVE_DELAY=5>", true, 5},        {"<MIN_SAVE_DELAY=>", false, 0},
                            {"<MIN_SAVE_DELAY=x1>", false, 0},      {"<MIN_SAVE_DELAY=-7>", true, -7},
                            {"<MIN_SAVE_DELAY=2147483648>", false, 0}, {"<MIN_SAVE_DELAY=12", false, 0},
                            {"<MIN_SAVE_DELAY= 3>", false, 0}};
    for (const IntCase& c : ints) {
        // The 99 shows that a failed read sets the output to 0 and does not leave it alone.
        int v = 99;
        EXPECT_EQ(U::GetIntValueOfTag(c.reply, "<MIN_SAVE_DELAY=", v), c.ok) << c.reply;
        EXPECT_EQ(v, c.value) << c.reply;
    }

    std::string v;
    EXPECT_TRUE(U::GetValueInsideTag("a<T>one</T><T>two</T>", "T", v));
    EXPECT_EQ(v, "one");
    EXPECT_FALSE(U::GetValueInsideTag("</T>x<T>", "T", v));
    // An empty element is kept as an empty string, while the last one, which is never closed, is
    // dropped.
    EXPECT_EQ(U::GetValuesInsideTags("<T>1</T>-<T></T>-<T>3", "T"), (std::vector<std::string>{"1", ""}));
    eng::LogCapture log;
    U::GetValueInsideTag("x", "<T>", v);
    EXPECT_TRUE(log.ContainsError("GetValueInsideTag - <T> shouldn't contain <>"));

    // Blanks around keys and values are trimmed, a key without a sign gets an empty value, empty
    // items are skipped, and the last of two equal keys wins.
    auto kv = U::ParseKeysAssignedValues(" a = 1 ,b,,c=2,c=3", ',');
    EXPECT_EQ(kv, (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}, {"c", "3"}}));
    EXPECT_EQ(U::ParseKeysAssignedValues(std::string(100000, ','), ',').size(), 0u);
}

TEST_F(CloudSaveProtocolTest, EmailCheck) {
    // The check is loose: it wants a single @ and a dot with something after it in the domain, but
    // accepts an empty part before the @.
    const std::pair<const char*, bool> cases[] = {{"pilot@example.test", true}, {"pilot@example", false},
                                                  {"pilot@example.", false},     {"a@b@c.d", false},
                                                  {"@x.y", true},                {"pilot", false}};
    for (auto [mail, ok] : cases) EXPECT_EQ(U::TestValidEmailFormat(mail), ok) << mail;
}

TEST_F(CloudSaveProtocolTest, SaveBlocksOfAReply) {
    CloudSave_Saves local;
    local.AddSave("gameplay", "{\"local\":1}");
    // The result and the complete flag answer different questions. A cut reply gives true and
    // false, since its first block is usable but something is missing; a bare login reply gives
    // false and true, since nothing was damaged but there is neither a block nor a no-save mark.
    struct Case {
        const char* what;
        std::string reply;
        bool withLocal;
        bool result;
        bool complete;
        std::vector<std::string> names;
    };
    const std::string g = Block("gameplay", "{\"a\":1}");
    const Case cases[] = {
        {"no save", "<LOGIN_OK><NO_SAVE>", false, true, true, {}},
        {"one block", "<LOGIN_OK>" + g, false, true, true, {"gameplay"}},
        {"no save beside a block is never read as no save", "<NO_SAVE>" + g, false, true, false, {"gameplay"}},
        {"wrong digest", Block("gameplay", "{}", "", std::string(32, 'a')), false, false, false, {}},
        {"upper-case digest", Block("gameplay", "{}", "", [&] {
             // The digest is right except for its case, so this row fails for the case alone. The
             // cast is needed because toupper is undefined for negative char values.
             std::string d = D("{}");
             for (char& c : d) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return d;
         }()), false, false, false, {}},
        {"cut short keeps what was read", g + "<##SAVE_Custom_1=" + D("x") + ">x", false, true, false, {"gameplay"}},
        {"empty data takes the local save", Block("gameplay", "", "", D("{\"local\":1}")), true, true, true, {"gameplay"}},
        {"empty data without a local save", Block("gameplay", "", "", D("{\"local\":1}")), false, false, false, {}},
        {"empty data that is not the local save", Block("gameplay", "", "", D("other")), true, false, false, {}},
        {"bad name", Block("../x", "1"), false, false, false, {}},
        {"a later block of the same name replaces", Block("Gameplay", "1") + "junk" + Block("gameplay", "2"), false,
         true, true, {"gameplay"}},
        {"nothing at all", "<LOGIN_OK>", false, false, true, {}},
    };
    for (const Case& c : cases) {
        CloudSave_Saves saves;
        // Starts as the opposite of the expected value, so a parser that never writes the flag
        // fails the case.
        bool complete = !c.complete;
        eng::LogCapture log;
        EXPECT_EQ(Load::ParseSavesFromServer(c.reply, c.withLocal ? &local : nullptr, saves, &complete), c.result) << c.what;
        EXPECT_EQ(complete, c.complete) << c.what;
        ASSERT_EQ(saves.GetSavesCount(), static_cast<int>(c.names.size())) << c.what;
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(saves.GetSaveName(static_cast<int>(i)), c.names[i]) << c.what;
    }
    CloudSave_Saves saves;
    // The z has no sign and is dropped, and w is split at its first sign only, which keeps "a=b"
    // whole. The flag for completeness may be left out.
    ASSERT_TRUE(Load::ParseSavesFromServer(Block("gameplay", "d", " y=1 z w=a=b"), nullptr, saves));
    EXPECT_EQ(saves.GetSaveProperties(0), (CloudSave_Properties{{"y", "1"}, {"w", "a=b"}}));
    EXPECT_EQ(saves.GetSave("GAMEPLAY"), "d");

    // With 300 blocks the reader stops at the limit; what it has read stays usable, but the set is
    // marked incomplete.
    std::string many;
    for (int i = 0; i < 300; ++i) many += Block("Custom_" + std::to_string(i), "x");
    bool complete = true;
    EXPECT_TRUE(Load::ParseSavesFromServer(many, nullptr, saves, &complete));
    EXPECT_EQ(saves.GetSavesCount(), CloudSave_Limits::maxSaves);
    EXPECT_FALSE(complete);
}

TEST_F(CloudSaveProtocolTest, SaveSets) {
    CloudSave_Saves set;
    set.AddSave("gameplay", "1", {{"k", "v"}});
    set.AddSave("Custom_1", "c");
    // Names match without regard to case, so this replaces the first save in its place: it takes
    // over the new spelling and loses the old properties.
    set.AddSave("GAMEPLAY", "2");
    ASSERT_EQ(set.GetSavesCount(), 2);
    EXPECT_EQ(set.GetSaveName(0), "GAMEPLAY");
    EXPECT_TRUE(set.GetSaveProperties(0).empty());
    set.GetSaveProperties("custom_1").emplace_back("a", "b");
    EXPECT_EQ(set.GetSaveProperties(1).size(), 1u);
    // An absent name gives a list that can be written to without harm, but what is added there
    // does not stay and no save is created.
    set.GetSaveProperties("absent").emplace_back("x", "y");
    EXPECT_TRUE(set.GetSaveProperties("absent").empty());
    EXPECT_EQ(set.GetSave("absent"), "");

    CloudSave_Saves copy(set);
    // Clearing the copy's properties must leave the original's alone, so the two sets may not
    // share them.
    copy.GetSaveProperties(1).clear();
    EXPECT_EQ(set.GetSaveProperties(1).size(), 1u);

    eng::LogCapture log;
    EXPECT_EQ(set.GetSave(5), "");
    EXPECT_TRUE(log.ContainsError("CloudSave_Saves.GetSaveData - index 5 outside size 2"));
    EXPECT_TRUE(set.GetSaveProperties(-1).empty());
    EXPECT_TRUE(log.ContainsError("CloudSave_Saves.GetSavePropertis - index -1 outside size 2"));

    CloudSave_Saves dup;
    // Filling the list directly goes round the name matching of AddSave. A copy must carry over
    // both entries and not merge them into one.
    dup.saves = {{"a", CloudSave_Save("1")}, {"A", CloudSave_Save("2")}};
    CloudSave_Saves dupCopy(dup);
    EXPECT_EQ(dupCopy.GetSavesCount(), 2);
}

TEST_F(CloudSaveProtocolTest, StoreFieldsSendOnlyChangedDataAndRefuseWhatCannotTravel) {
    CloudSave_Saves cloud;
    cloud.AddSave("gameplay", "same");
    CloudSave_Saves set;
    set.AddSave("gameplay", "same", {{"p", "1"}});
    set.AddSave("Custom_7", "new", {{"rating", "4"}});
    eng::HttpFields f;
    std::string why;
    ASSERT_TRUE(CloudSave_ServerCoroutine_StoreGameSave::BuildFields(set, cloud, f, why));
    // The unchanged save travels as its digest alone, and its property p is not sent either. The
    // changed one sends digest, data and numbered property pairs.
    const eng::HttpFields expected = {{"DataMD5_gameplay", D("same")},
                                      {"DataMD5_Custom_7", D("new")},
                                      {"SaveData_Custom_7", "new"},
                                      {"SaveData_Custom_7_prop_0_name", "rating"},
                                      {"SaveData_Custom_7_prop_0_value", "4"}};
    EXPECT_EQ(f, expected);

    // Data stands unescaped between markers in a reply, so a marker inside it would be misread
    // when it comes back. Blanks separate the properties there, so a value with a blank would be
    // torn apart.
    const std::pair<const char*, CloudSave_Saves> refused[] = {
        {"a marker in the data", [] { CloudSave_Saves s; s.AddSave("gameplay", "x<NO_SAVE>"); return s; }()},
        {"a block end in the data", [] { CloudSave_Saves s; s.AddSave("gameplay", "</##SAVE>"); return s; }()},
        {"a bad name", [] { CloudSave_Saves s; s.AddSave("a b", "x"); return s; }()},
        {"a blank in a property", [] { CloudSave_Saves s; s.AddSave("gameplay", "x", {{"k", "a b"}}); return s; }()},
    };
    for (const auto& [what, s] : refused) {
        eng::HttpFields none;
        EXPECT_FALSE(CloudSave_ServerCoroutine_StoreGameSave::BuildFields(s, cloud, none, why)) << what;
    }
}

TEST_F(CloudSaveProtocolTest, FailureMessagesAreShortAndPrintable) {
    EXPECT_EQ(CloudSave_ServerCoroutine::FailureMessage("<html>portal</html>"), "tCloudErrorBadReply");
    EXPECT_EQ(CloudSave_ServerCoroutine::FailureMessage("<ERROR=tCloudErrorWrongPassword>"),
              "<ERROR=tCloudErrorWrongPassword>");
    std::string msg = CloudSave_ServerCoroutine::FailureMessage("<ERROR=tKey#" + std::string(5000, 'x') + "\x01>");
    // The 5000 letters are cut to 120, the control character is gone, and the closing bracket is
    // still there, so the message can be read as an error tag again.
    EXPECT_EQ(msg, "<ERROR=tKey#" + std::string(120, 'x') + ">");
    // The control character is dropped and the invalid byte becomes the UTF-8 replacement
    // character. The literals are split because a b directly after a hex escape would be read as
    // another digit of it.
    EXPECT_EQ(U::Printable("a\x01\xff" "b", 10), "a\xEF\xBF\xBD" "b");
}

TEST_F(CloudSaveProtocolTest, PlayerCodeRoundTrip) {
    // Ids have 28 bits, so the last one here is the largest that fits. Seven letters allow about 8
    // billion codes, roughly 30 for each id, which leaves room for a check.
    for (uint32_t id : {0u, 1u, 9u, 123456u, (1u << 28) - 1}) {
        std::string code = CloudSave_UserSession::GetPlayerCode(id);
        ASSERT_EQ(code.size(), 7u) << id;
        EXPECT_EQ(CloudSave_UserSession::GetAccountIdFromCode(code), id) << code;
        std::string lower = code;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(CloudSave_UserSession::GetAccountIdFromCode(lower), id) << lower;
    }
    eng::LogCapture log;
    // The first id past the range gives an empty code and a logged error, not a code cut to fit.
    EXPECT_EQ(CloudSave_UserSession::GetPlayerCode(1u << 28), "");
    EXPECT_TRUE(log.ContainsError("Account ID too big"));
    // A changed letter fails the check in almost every case; count how many of the 26 pass.
    const std::string code = CloudSave_UserSession::GetPlayerCode(4711);
    int accepted = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string changed = code;
        changed[6] = c;
        // The right letter is skipped, so at most 25 wrong codes are tried and up to 3 of them may
        // pass.
        if (c != code[6] && CloudSave_UserSession::GetAccountIdFromCode(changed)) ++accepted;
    }
    EXPECT_LE(accepted, 3);
    // Too short, too long and a digit among the letters are all refused.
    for (const char* bad : {"", "ABCDEF", "ABCDEFGH", "ABC1EFG"}) EXPECT_FALSE(CloudSave_UserSession::GetAccountIdFromCode(bad)) << bad;
}

TEST_F(CloudSaveProtocolTest, CloudSettings) {
    struct Case {
        const char* text;
        bool ok;
        const char* url;
    };
    // An empty address is valid and so is one of the wrong type, which reads as empty. A
    // certificate path that is absolute or climbs out with ".." makes the whole text fail.
    const Case cases[] = {
        {R"({"url":"","gameHashCode":"h","md5salt":"s"})", true, ""},
        {R"({"url":"https://127.0.0.1:47800/Game/Server.php"})", true, "https://127.0.0.1:47800/Game/Server.php"},
        {R"({"url":"ftp://127.0.0.1/x"})", false, ""},
        {R"({"url":"https://127.0.0.1/ x"})", false, ""},
        {R"({"url":"https://127.0.0.1/","caFile":"../etc/ca.pem"})", false, ""},
        {R"({"url":"https://127.0.0.1/","caFile":"/etc/ca.pem"})", false, ""},
        {R"([1,2])", false, ""},
        {R"(not json)", false, ""},
        {R"({"url":5})", true, ""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier refusal's error from counting for a later
        // one.
        eng::LogCapture log;
        auto s = CloudSave_Config::Parse(c.text, "test");
        EXPECT_EQ(s.has_value(), c.ok) << c.text;
        if (s) { EXPECT_EQ(s->URLtoServer, c.url) << c.text; }
        if (!c.ok) { EXPECT_GT(log.ErrorCount(), 0) << c.text; }
    }
}

}  // namespace
