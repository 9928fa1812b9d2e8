// The DB2 and MongoDB roads as a person walks them in the terminal program,
// on a phone and on a pad, against the scripted DB2 and MongoDB peers behind
// a loopback test bridge: saved connections added, searched, edited and left
// unsaved, deleted after the question; a connect and a walk down the tree,
// each list showing the fixtures' objects and each request reaching the
// bridge; the same tree under compact navigation; and a relaunch that keeps
// the connection and connects it. On the scripted Oracle, the related lists
// of a selected row and a row added through the record form, each request as
// recorded, and the table designer's road, whose record shows the create and
// alter commands.
#include <gtest/gtest.h>


#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/LoginTokens.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/scripted/ScriptedPeer.h"
#include "model/Constants.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedWalk.h"
#include "support/SentColumns.h"
#include "support/TempFolder.h"

namespace {

using Platform::Value;
using QuarnTest::ScriptedPeer;

constexpr const char* Password = "bridge-pass";

std::string TextOf(const Value& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::vector<std::string> Texts(const std::vector<Value>& values) {
  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(TextOf(value));
  return texts;
}

class ScriptedRoadsScript : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    QuarnLib::BridgeDispatcher::RegisterOperations(operations_);
    QuarnTest::AccountLogin::Register(operations_, "ada", Password, tokens_);
    db2_.Register(operations_);
    mongoDB_.Register(operations_);
    oracle_.Register(operations_);
    bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
  }

  // Runs a script of tests/e2e/scripts (or the given text) on the data
  // folder, with the bridge's port and the passwords filled in.
  QuarnTest::ProgramRun Run(const std::string& file, const QuarnTest::ScriptedKind& kind,
                            const std::string& options = "", const std::string& text = "",
                            const std::string& data = "data") {
    const std::string script = QuarnTest::FillScript(
        text.empty() ? QuarnTest::ReadFileBytes(QuarnTest::SourcePath("tests/e2e/scripts/" + file)) : text,
        {{"PORT", std::to_string(bridge_->Port())}, {"PASSWORD", Password}, {"DBPASSWORD", std::string(kind.Password)}},
        GetParam());
    auto run = QuarnTest::RunQuarnScript(QUARN_PROGRAM, folder_ / data, folder_.WriteFile(file, script), GetParam(),
                                         options);
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find("\nerror"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find(std::string(kind.Password)), std::string::npos) << "the transcript shows the password";
    return run;
  }
  // Quarn launched again on the same data folder: logs in with the stored
  // bridge profile, lists the kind's connections and connects the first.
  QuarnTest::ProgramRun Relaunch(const std::string& chooserRow, const QuarnTest::ScriptedKind& kind,
                                 const std::string& options = "", const std::string& data = "data") {
    const std::string script =
        QuarnTest::ReadFileBytes(QuarnTest::SourcePath("tests/e2e/scripts/relaunch-connect.quarn"));
    return Run("relaunch-connect.quarn", kind, options, QuarnTest::Substitute(script, "${KIND}", chooserRow), data);
  }
  static void ExpectShown(const std::string& out, const std::vector<std::string>& texts) {
    for (const auto& text : texts) EXPECT_NE(out.find(text), std::string::npos) << text << " is not shown\n" << out;
  }
  static std::vector<std::vector<std::string>> Asked(const ScriptedPeer& peer, std::string_view type,
                                                      std::string_view method) {
    std::vector<std::vector<std::string>> asked;
    for (const auto& request : peer.RequestsOf(type, method)) asked.push_back(Texts(request.Parameters));
    return asked;
  }

  QuarnTest::TempFolder folder_;
  Platform::BridgeOperationRegistry operations_;
  std::shared_ptr<QuarnTest::LoginTokens> tokens_ = std::make_shared<QuarnTest::LoginTokens>();
  ScriptedPeer db2_{QuarnTest::ScriptedKinds::DB2, tokens_};
  ScriptedPeer mongoDB_{QuarnTest::ScriptedKinds::MongoDB, tokens_};
  ScriptedPeer oracle_{QuarnTest::ScriptedKinds::Oracle, tokens_};
  std::unique_ptr<QuarnTest::TestBridge> bridge_;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_P(ScriptedRoadsScript, DB2ConnectionsAndTheTreeWithItsRoutineAndSecurityMenus) {
  const auto run = Run("db2-road.quarn", QuarnTest::ScriptedKinds::DB2);
  const std::string& out = run.Output;
  // The search by database found the other connection; the cancelled edit
  // changed nothing; the deleted one is gone.
  ExpectShown(out, {"search: [OTHER]", "0 Spare (icon-db2)", "Delete the connection Spare?"});
  EXPECT_EQ(out.find("Changed (icon-db2)"), std::string::npos) << out;
  // One connect, with the decrypted password, then the walk's queries.
  auto connects = db2_.RequestsOf(QuarnLib::BridgeProtocol::DB2ConnectionType, "Connect");
  ASSERT_EQ(connects.size(), 1u) << out;
  EXPECT_EQ(Texts(connects[0].Parameters),
            (std::vector<std::string>{"127.0.0.1", "50000", "SAMPLE", "db2inst1", "D\u00e9b2 pass"}));
  EXPECT_EQ(Asked(db2_, "DB2.Schema", "Schemas"), Rows{{}});
  EXPECT_EQ(Asked(db2_, "DB2.Table", "Tables"), Rows{{"SHOP"}});
  EXPECT_EQ(Asked(db2_, "DB2.Table", "Columns"), (Rows{{"CUSTOMERS", "SHOP"}}));
  EXPECT_EQ(Asked(db2_, "DB2.Table", "Rows"), (Rows{{"CUSTOMERS", "SHOP"}}));
  EXPECT_EQ(Asked(db2_, "DB2.Procedure", "Parameters"), (Rows{{"PLACE_ORDER", "SHOP"}}));
  EXPECT_EQ(Asked(db2_, "DB2.Routine", "GetMethods"), Rows{{"SHOP"}});
  EXPECT_EQ(Asked(db2_, "DB2.Schema", "Users"), Rows{{"SHOP"}});
  EXPECT_EQ(Asked(db2_, "DB2.Schema", "Authorities"), Rows{{"SHOP"}});
  ExpectShown(out, {"== Schemas ==", "SHOP (icon-schema)", "== Columns ==", "BALANCE", "Cleo", "== PLACE_ORDER ==",
                    "ORDER_ID", "ADDRESS_FORMAT", "== Users ==", "APP_READER", "== Authorities =="});

  // Relaunched, the connection is still there and connects.
  const auto again = Relaunch("d4", QuarnTest::ScriptedKinds::DB2);
  ExpectShown(again.Output, {"0 Sample (icon-db2)"});
  EXPECT_EQ(again.Output.find("Spare (icon-db2)"), std::string::npos) << again.Output;
  EXPECT_EQ(db2_.RequestsOf(QuarnLib::BridgeProtocol::DB2ConnectionType, "Connect").size(), 2u) << again.Output;
  EXPECT_NE(again.Output.find("== Schemas =="), std::string::npos) << again.Output;
}

TEST_P(ScriptedRoadsScript, DB2UnderCompactNavigationOpensTablesAndTheirData) {
  const auto run = Run("db2-road-compact.quarn", QuarnTest::ScriptedKinds::DB2, "--compact-navigation");
  EXPECT_EQ(Asked(db2_, "DB2.Table", "Tables"), Rows{{"HR"}}) << run.Output;
  EXPECT_EQ(Asked(db2_, "DB2.Table", "Rows"), (Rows{{"EMPLOYEES", "HR"}})) << run.Output;
  ExpectShown(run.Output, {"== Tables ==", "EMPLOYEES", "Grace Hopper"});
  EXPECT_EQ(run.Output.find("== Home =="), std::string::npos) << run.Output;
}

TEST_P(ScriptedRoadsScript, MongoDBConnectionsAndTheDocumentsOfACollection) {
  for (const std::string options : {"", "--compact-navigation"}) {
    mongoDB_.ClearRequests();
    const auto run = Run("mongodb-road.quarn", QuarnTest::ScriptedKinds::MongoDB, options, "", "data" + options);
    const std::string& out = run.Output;
    ExpectShown(out, {"search: [spa]", "Delete the connection Spare?"});
    EXPECT_EQ(out.find("Changed (icon-mongodb)"), std::string::npos) << out;
    auto connects = mongoDB_.RequestsOf(QuarnLib::BridgeProtocol::MongoDBConnectionType, "Connect");
    ASSERT_EQ(connects.size(), 1u) << out;
    EXPECT_EQ(Texts(connects[0].Parameters), (std::vector<std::string>{"127.0.0.1", "mongo", "M\u00f6ngo pass", QuarnLib::FalseText}));
    EXPECT_EQ(Asked(mongoDB_, "MongoDB.Server", "Databases"), Rows{{}});
    EXPECT_EQ(Asked(mongoDB_, "MongoDB.Server", "Collections"), Rows{{"shop"}});
    EXPECT_EQ(Asked(mongoDB_, "MongoDB.Server", "Rows"), (Rows{{"shop", "customers"}}));
    EXPECT_EQ(Asked(mongoDB_, "MongoDB.Server", "Indexes"), (Rows{{"shop", "customers"}}));
    EXPECT_EQ(Asked(mongoDB_, "MongoDB.Server", "Users"), Rows{{"shop"}});
    ExpectShown(out, {"64f0a1", "Z\u00fcrich", "city_1", "shop_admin"});

    // Relaunched, the kept connection is still there and connects.
    const auto again = Relaunch("d6", QuarnTest::ScriptedKinds::MongoDB, options, "data" + options);
    ExpectShown(again.Output, {"0 Sample (icon-mongodb)"});
    EXPECT_EQ(again.Output.find("Spare (icon-mongodb)"), std::string::npos) << again.Output;
    EXPECT_EQ(mongoDB_.RequestsOf(QuarnLib::BridgeProtocol::MongoDBConnectionType, "Connect").size(), 2u)
        << again.Output;
  }
}

TEST_P(ScriptedRoadsScript, OracleRelatedListsOfTheSelectedRowAndARowAddedThroughTheRecordForm) {
  const auto run = Run("oracle-list-commands.quarn", QuarnTest::ScriptedKinds::Oracle);
  const std::string& out = run.Output;
  // List A of a table asks for its dependents; list B of a procedure asks
  // the other query, which for a code object is also the dependents.
  EXPECT_EQ(Asked(oracle_, "Oracle.Schema", "Dependents"), (Rows{{"EMPLOYEES", "HR"}, {"ADD_JOB_HISTORY", "HR"}}))
      << out;
  EXPECT_EQ(Asked(oracle_, "Oracle.Schema", "Dependencies"), Rows{}) << out;
  ExpectShown(out, {"== Dependents ==", "GET_SALARY", "== Dependencies ==", "UPDATE_JOB_HISTORY"});
  // The taken key is refused and the form keeps the input; the second INSERT
  // goes through, and the rows are read again.
  const std::string insert = R"(INSERT INTO "HR"."DEPARTMENTS" ("DEPARTMENT_ID", "DEPARTMENT_NAME") VALUES )";
  EXPECT_EQ(Asked(oracle_, "Oracle.Command", "Run"),
            (Rows{{insert + "(10, 'O''Brien & Co')", QuarnLib::TrueText, "HR"},
                  {insert + "(30, 'O''Brien & Co')", QuarnLib::TrueText, "HR"}}))
      << out;
  ExpectShown(out, {"ORA-00001: unique constraint (HR.DEPT_ID_PK) violated"});
  const auto refused = out.find("ORA-00001");
  ASSERT_NE(refused, std::string::npos);
  EXPECT_NE(out.find("DEPARTMENT_NAME  [O'Brien & Co]", refused), std::string::npos) << out;
  // Read once (the form fields are made from the rows shown, the key as the
  // catalogue marks it), then again after the INSERT.
  EXPECT_EQ(Asked(oracle_, "Oracle.Table", "Rows").size(), 2u) << out;
  // The key of the fields came from the table's column list.
  EXPECT_EQ(Asked(oracle_, "Oracle.Table", "Columns").size(), 1u) << out;
}

TEST_P(ScriptedRoadsScript, OracleTablesAreDesignedNewAndChangedThroughTheColumnForm) {
  const auto run = Run("oracle-designer.quarn", QuarnTest::ScriptedKinds::Oracle);
  const std::string& out = run.Output;
  // The type picker offered the server's types, fetched once per designer.
  ExpectShown(out, {"== New Table ==", "4 NUMBER (icon-list)", "8 DATE (icon-list)", "== Edit Table ==",
                    "Table  i1 [DEPARTMENTS] [Done] (fixed)"});
  EXPECT_EQ(oracle_.RequestsOf("Oracle.Table", "GetDataTypes").size(), 2u) << out;
  // The new table's design query named no table; the edited one's did.
  EXPECT_EQ(Asked(oracle_, "Oracle.Table", "Columns"), (Rows{{"", ""}, {"DEPARTMENTS", "HR"}}));
  // Each save sent the name, the user and the whole column table.
  struct Saved {
    const char* method;
    std::string table;
    Rows columns;
  } saves[] = {{"CreateTable", "NEW_TABLE",
                {{"ID", "NUMBER", "0", "6", "0", "False", "True", ""},
                 {"NAME", "VARCHAR2", "40", "0", "0", "True", "False", ""},
                 {"HIRED", "DATE", "0", "0", "0", "False", "False", "SYSDATE"}}},
               {"AlterTable", "DEPARTMENTS",
                {{"DEPARTMENT_ID", "NUMBER", "22", "4", "0", "False", "True", ""},
                 {"BUDGET", "NUMBER", "0", "0", "0", "False", "False", ""}}}};
  for (const Saved& saved : saves) {
    const auto sent = oracle_.RequestsOf("Oracle.Table", saved.method);
    ASSERT_EQ(sent.size(), 1u) << saved.method << "\n" << out;
    ASSERT_EQ(sent[0].Parameters.size(), 3u) << saved.method;
    EXPECT_EQ(TextOf(sent[0].Parameters[0]), saved.table);
    EXPECT_EQ(TextOf(sent[0].Parameters[1]), "HR");
    EXPECT_EQ(QuarnTest::SentColumns(sent[0].Parameters[2], QuarnTest::OracleDesignCells()), saved.columns)
        << saved.method;
  }
  // The deleted column left the grid at once, before the save.
  const auto asked = out.find("Delete the column DEPARTMENT_NAME?");
  ASSERT_NE(asked, std::string::npos) << out;
  const auto deleted = out.find("> alert 0", asked);
  ASSERT_NE(deleted, std::string::npos);
  const std::string after = out.substr(deleted, out.find("> tap t13", deleted) - deleted);
  EXPECT_EQ(after.find("DEPARTMENT_NAME"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Devices, ScriptedRoadsScript, ::testing::Values("phone", "pad"));

}  // namespace
