// The attribution stand-ins: what each accepts before and after it is set up, and the lines
// they append to their files.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/analytics/attribution_a.h"
#include "platform/analytics/attribution_b.h"
#include "platform/json_lines.h"
#include "support/temp_dir.h"

namespace {

using platform::AttributionA;
using platform::AttributionB;
using testing_support::EventNames;
using testing_support::ReadJsonLines;
using Names = std::vector<std::string>;

// Checks two attribution services that append events as JSON lines below the persistent data
// folder. The fixture points that folder at a temporary directory and installs this fixed clock,
// so paths and timestamps can be compared exactly. Service A is used through static calls and
// needs Init with a key and then Start; service B hands out one instance per key and needs
// Connect. Events sent earlier are dropped with a warning. Since this state is shared by the whole
// process, it is reset before and after each test.
class FixedClock : public engine::WallClock {
 public:
  double UnixSeconds() const override { return 1'700'000'000.25; }  // 2023-11-14 22:13:20.25
  // An hour off UTC on purpose: the expected timestamp still reads 22:13, so a line written in
  // local time would fail.
  double UtcOffsetSeconds(double) const override { return 3600.0; }
};

class AttributionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dataDir.path());
    engine::WallClock::Set(&clock);
    AttributionA::Reset();
    AttributionB::Reset();
  }
  void TearDown() override {
    AttributionA::Reset();
    AttributionB::Reset();
    // The clock is a member of the fixture, so the global pointer to it has to be cleared before
    // the fixture is destroyed.
    engine::WallClock::Set(nullptr);
    engine::Application::SetPersistentDataPath({});
  }

  testing_support::TempDir dataDir;
  FixedClock clock;
};

TEST_F(AttributionTest, AKeepsEventsOnlyOnceStarted) {
  engine::Log::Capture log;
  AttributionA::SendEvent("early", {});
  AttributionA::Init("DevKey0123456789");
  AttributionA::SendEvent("initialised only", {});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AttributionA]", "early"));
  // Init alone is not enough: neither event reached the file. A file that does not exist also
  // reads as empty.
  EXPECT_TRUE(EventNames(AttributionA::file().path()).empty());

  AttributionA::Start();
  AttributionA::SendEvent("first", {{"first", "1"}});
  AttributionA::SendEvent("second", {{"x", "y"}, {"k", "v"}});
  EXPECT_EQ(EventNames(AttributionA::file().path()), (Names{"first", "second"}));
  EXPECT_EQ(AttributionA::file().path(), dataDir / "analytics" / "attribution_a.jsonl");
}

TEST_F(AttributionTest, ALineCarriesTheTimeTheNameAndTheValues) {
  engine::Time::realtimeSinceStartup = 12.5;
  AttributionA::Init("DevKey0123456789");
  AttributionA::Start();
  AttributionA::SendEvent("total_reward", {{"total_reward", "1"}});
  // Restored before the first assertion, because a failed ASSERT would leave the test with the
  // changed time still set.
  engine::Time::Reset();
  const auto lines = ReadJsonLines(AttributionA::file().path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["time"], "2023-11-14T22:13:20.250Z");
  EXPECT_EQ(lines[0]["realtime"], 12.5);
  EXPECT_EQ(lines[0]["name"], "total_reward");
  EXPECT_EQ(lines[0]["values"], (nlohmann::json{{"total_reward", "1"}}));
}

TEST_F(AttributionTest, AWithoutAKeyNeverStarts) {
  engine::Log::Capture log;
  AttributionA::Init("");
  // Start after an empty key leaves the service stopped and logs why, instead of failing the
  // caller.
  AttributionA::Start();
  EXPECT_FALSE(AttributionA::started());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AttributionA]", "without a developer key"));
}

TEST_F(AttributionTest, BHasOneInstancePerKey) {
  AttributionB& first = AttributionB::GetInstance("KEYONE0000");
  // Compares addresses, so the same key must give the very same object and not an equal copy.
  // Three calls with two keys leave two instances.
  EXPECT_EQ(&AttributionB::GetInstance("KEYONE0000"), &first);
  EXPECT_NE(&AttributionB::GetInstance("KEYTWO0000"), &first);
  EXPECT_EQ(AttributionB::instanceCount(), 2u);
}

TEST_F(AttributionTest, BKeepsEventsOnlyOnceConnected) {
  engine::Log::Capture log;
  AttributionB& service = AttributionB::GetInstance("KEYONE0000");
  service.SetOptInParameters({"ip_address", "referrer"});
  service.SendEvent("early");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AttributionB]", "early"));
  service.Connect();
  service.SendEvent("LV10");
  service.SendEvent("A3NUbo_USER_20");
  EXPECT_EQ(EventNames(AttributionB::file().path()), (Names{"LV10", "A3NUbo_USER_20"}));
  // An event sent without values still gets a values field, holding an empty object, so readers
  // need not handle its absence.
  EXPECT_EQ(ReadJsonLines(AttributionB::file().path())[0]["values"], nlohmann::json::object());
  EXPECT_EQ(service.optInParameters(), (Names{"ip_address", "referrer"}));
}

TEST_F(AttributionTest, NoDataFolderMeansNothingIsWritten) {
  // Replaces the fixture's folder with an empty path. Append then returns false, and nothing may
  // turn up in the temporary directory.
  engine::Application::SetPersistentDataPath({});
  AttributionA::Init("DevKey0123456789");
  AttributionA::Start();
  EXPECT_FALSE(AttributionA::file().Append("[AttributionA]", "nowhere", {}));
  EXPECT_TRUE(std::filesystem::is_empty(dataDir.path()));
}

TEST_F(AttributionTest, AnUnwritableFolderIsLoggedAndSkipped) {
  // A regular file takes the folder's name, so the folder cannot be created. This works whatever
  // permissions the test runs with. The unnamed stream closes the file at the end of the
  // statement.
  std::ofstream(dataDir / "analytics") << "a file where the folder should be";
  engine::Log::Capture log;
  EXPECT_FALSE(AttributionA::file().Append("[AttributionA]", "lost", {}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AttributionA]", "lost"));
}

TEST_F(AttributionTest, EarlierLinesSurviveLaterEvents) {
  AttributionB& service = AttributionB::GetInstance("KEYONE0000");
  service.Connect();
  // Each event must be added after the earlier ones. If the file were reopened with truncation,
  // only LV49 would remain.
  for (int i = 0; i < 50; ++i) {
    service.SendEvent("LV" + std::to_string(i));
  }
  const Names names = EventNames(AttributionB::file().path());
  ASSERT_EQ(names.size(), 50u);
  EXPECT_EQ(names.front(), "LV0");
  EXPECT_EQ(names.back(), "LV49");
}

}  // namespace
