/*
 * Checks how stored texts are replaced, set aside and refused, against real files in a scratch
 * folder. The file names are part of what is tested: a text lives in its name plus .json, and one
 * set aside gets a numbered name.
 */
#include "host/native/FileStorage.h"

#include <gtest/gtest.h>

#include "host/native/tests/ScratchFolder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

TEST(FileStorage, ReplacesTheFileInsteadOfWritingIntoIt) {
  const ScratchFolder folder;
  const fs::path store = folder.path() / "new";
  FileStorage storage(store);
  EXPECT_EQ(storage.read("Tarrow"), std::nullopt);
  ASSERT_TRUE(storage.write("Tarrow", "the first text"));
  // Held open across the second write: had that write gone into the same file, this handle would
  // read the new text.
  const File first = File::toRead(store / "Tarrow.json");

  ASSERT_TRUE(storage.write("Tarrow", "second"));
  EXPECT_EQ(first.readAll(), "the first text");
  EXPECT_EQ(FileStorage(store).read("Tarrow"), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(store), {}), 1) << "a draft was left behind";
}

TEST(FileStorage, KeepsEveryTextThatWasSetAside) {
  const ScratchFolder folder;
  FileStorage storage(folder.path());
  // The same name is set aside twice, so the second must take a new number instead of overwriting
  // the first.
  for (const char* text : {"one", "two"}) {
    folder.write("Tarrow.json", text);
    ASSERT_TRUE(storage.setAside("Tarrow"));
    EXPECT_EQ(storage.read("Tarrow"), std::nullopt);
  }
  EXPECT_EQ(folder.read("Tarrow.damaged-1.json"), "one");
  EXPECT_EQ(folder.read("Tarrow.damaged-2.json"), "two");
}

TEST(FileStorage, TellsOfRefusals) {
  const ScratchFolder folder;
  // A folder in the file's place can be neither read as a text nor replaced by one.
  fs::create_directory(folder.path() / "Tarrow.json");
  FileStorage storage(folder.path());
  EXPECT_EQ(storage.read("Tarrow"), "") << "unreadable is not the same as absent";
  EXPECT_FALSE(storage.write("Tarrow", "text"));
  EXPECT_FALSE(storage.setAside("Other"));
}

}  // namespace
}  // namespace tarrow
