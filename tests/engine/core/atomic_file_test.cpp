/*
 * Checks that a write through WriteFileAtomically either puts the new contents in place whole or
 * leaves the folder as it was, and that reading and the removal of leftover temporaries follow the
 * same rules. The fixture gives a test its own temporary folder, and Names lists that folder so
 * that a forgotten temporary shows up as an extra name. Failures are staged with
 * SetWriteFaultHook, whose callback is asked at a write step and returns true to make that step
 * fail. The hook is set through a free function, so it outlasts the test body and has to be
 * cleared after it.
 */
#include "engine/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace {

using engine::WriteStep;

// Lists one level only and keeps bare file names, dot files included, so a hidden temporary is
// seen too. The set is needed because directory_iterator gives entries in no fixed order.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test early. A hook left installed would fail writes in
  // later tests, and one that captured locals by reference would touch variables that are gone.
  void TearDown() override { engine::SetWriteFaultHook({}); }

  testing_support::TempDir dir;
  // Must stay below dir: members are initialised in the order they are declared, and this
  // initialiser reads dir.
  std::filesystem::path target = dir / "save.bin";
};

TEST_F(AtomicFileTest, WritesBinaryBytesAndCreatesFolders) {
  // Zero bytes would cut the data short if it were handled as a C string, and 0x0A and 0x0D would
  // change under text-mode translation.
  const std::vector<uint8_t> bytes{0x00, 0xFF, 0x0A, 0x0D, 0x00, 0x7F};
  std::filesystem::path nested = dir / "SaveGame" / "data.bin";
  engine::FileWriteResult result = engine::WriteFileAtomically(nested, bytes);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(engine::ReadWholeFile(nested), bytes);
  EXPECT_EQ(Names(nested.parent_path()), std::set<std::string>{"data.bin"});
}

TEST_F(AtomicFileTest, ReplacesOldContentsCompletely) {
  // The first contents are far longer than the second, so a write that reused the old file without
  // shortening it would leave a tail of 'a' after "short".
  ASSERT_TRUE(engine::WriteFileAtomically(target, std::string(1000, 'a')));
  ASSERT_TRUE(engine::WriteFileAtomically(target, std::string_view("short")));
  EXPECT_EQ(engine::ReadTextFile(target), "short");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"save.bin"});
}

class AtomicFileFaultTest : public AtomicFileTest,
                            public ::testing::WithParamInterface<WriteStep> {};

TEST_P(AtomicFileFaultTest, FailedWriteLeavesOldFileWholeAndNoTemporary) {
  ASSERT_TRUE(engine::WriteFileAtomically(target, std::string_view("old contents")));
  std::vector<WriteStep> asked;
  // Installed only after the old contents are written, so that first write succeeds and asked
  // records the second write alone. The step is stored before it is compared, which makes the
  // failing step the last entry.
  engine::SetWriteFaultHook([&](WriteStep step) {
    asked.push_back(step);
    return step == GetParam();
  });

  engine::FileWriteResult result = engine::WriteFileAtomically(target, std::string(64 * 1024, 'n'));

  EXPECT_FALSE(result);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(asked.back(), GetParam()) << "nothing runs after the failed step";
  EXPECT_EQ(engine::ReadTextFile(target), "old contents");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"save.bin"});
}

std::string StepName(const ::testing::TestParamInfo<WriteStep>& info) {
  // Indexed by the enumerator's integer value, so the order here must match that of WriteStep. A
  // new step needs its name at the same position.
  const char* names[] = {"CreateTemporary", "Write", "Sync", "Rename", "SyncFolder"};
  return names[static_cast<int>(info.param)];
}

// SyncFolder is left out because it comes after the rename, when the target already holds the new
// contents; that failure has its own test below.
INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFaultTest,
                         ::testing::Values(WriteStep::CreateTemporary, WriteStep::Write,
                                           WriteStep::Sync, WriteStep::Rename),
                         StepName);

TEST_F(AtomicFileTest, FailedWriteOfNewFileLeavesNothing) {
  // With no earlier file there is nothing to fall back on, so the folder must end up empty:
  // neither a target nor a temporary.
  engine::SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Write; });
  EXPECT_FALSE(engine::WriteFileAtomically(target, std::string_view("new")));
  EXPECT_TRUE(Names(dir.path()).empty());
}

// After the rename the new contents are in place, so the write counts as done; the lost
// durability of the rename is only worth a warning.
TEST_F(AtomicFileTest, FolderSyncFailureAfterRenameIsAWarningNotAFailure) {
  engine::Log::Capture capture;
  engine::SetWriteFaultHook([](WriteStep step) { return step == WriteStep::SyncFolder; });
  EXPECT_TRUE(engine::WriteFileAtomically(target, std::string_view("new")));
  EXPECT_EQ(engine::ReadTextFile(target), "new");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[AtomicFile]", "cannot sync folder"));
}

TEST_F(AtomicFileTest, ParentThatIsAFileFailsWithReason) {
  // The target becomes a plain file and is then used as a folder, so the parent of inner.json
  // cannot be created. The error has to name save.bin, the part of the path that is in the way.
  ASSERT_TRUE(engine::WriteFileAtomically(target, std::string_view("x")));
  engine::FileWriteResult result =
      engine::WriteFileAtomically(target / "inner.json", std::string_view("y"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("save.bin"), std::string::npos) << result.error;
  EXPECT_EQ(engine::ReadTextFile(target), "x");
}

TEST_F(AtomicFileTest, ReadingMissingFileOrFolderGivesNothing) {
  EXPECT_EQ(engine::ReadWholeFile(dir / "missing"), std::nullopt);
  // The folder exists but has no contents of its own to read, so it gives nullopt just as a
  // missing path does.
  EXPECT_EQ(engine::ReadTextFile(dir.path()), std::nullopt);
}

TEST_F(AtomicFileTest, EmptyFileReadsAsEmptyNotMissing) {
  ASSERT_TRUE(engine::WriteFileAtomically(target, std::string_view()));
  std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(target);
  // An optional holding an empty vector means the file exists with no bytes; nullopt is kept for a
  // failed read. ASSERT stops here because the next line dereferences it.
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(bytes->empty());
}

// The id of a process that has already ended, as a writer killed mid-save would have had.
pid_t EndedProcessId() {
  // The child leaves through _exit so that it runs none of the exit handlers and flushes none of
  // the buffers it inherited from the test. Waiting for it matters as well: until it is reaped,
  // its id still belongs to a zombie process.
  pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(AtomicFileTest, StaleTemporariesOfEndedWritersAreRemovedOthersKept) {
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(::getpid());
  const std::set<std::string> kept = {
      "data.bin",
      ".data.bin.tmp-" + self + "-3",   // this process may be writing it right now
      ".data.bin.tmp-1-0",              // a live process
      "data.bin.tmp-" + ended + "-0",   // not one of our names: no leading dot
      ".data.bin.tmp-" + ended + "-x",  // nor this
  };
  // Plain writes: an atomic write's own temporary name could meet one of these.
  for (const std::string& name : kept) {
    std::ofstream(dir / name) << "keep";
  }
  // The second name belongs to another target, prefs.json, because the sweep covers the whole
  // folder and not the temporaries of a single file.
  for (const std::string& name :
       {".data.bin.tmp-" + ended + "-0", ".prefs.json.tmp-" + ended + "-7"}) {
    std::ofstream(dir / name) << "stale";
  }
  // The name fits the pattern and the writer has ended, but this is a folder, and it must be
  // neither removed nor counted.
  std::filesystem::create_directory(dir / (".folder.tmp-" + ended + "-1"));

  EXPECT_EQ(engine::RemoveStaleTemporaries(dir.path()), 2u);

  std::set<std::string> expected = kept;
  expected.insert(".folder.tmp-" + ended + "-1");
  EXPECT_EQ(Names(dir.path()), expected);
}

}  // namespace
