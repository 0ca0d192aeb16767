#pragma once

#include <filesystem>
#include <random>

#include "platform/files.h"

namespace vekt {

/// A real folder that lasts as long as a test, with items named as Windows names them.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directories(root_); }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  const std::filesystem::path& root() const { return root_; }
  Text operator/(TextView name) const { return files::PathIn(root_.u16string(), name); }

 private:
  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("vekt-test-" + std::to_string(std::random_device()()));
};

/// Makes the folders above the file too.
inline void PutFile(TextView path, TextView content = u"content") {
  for (size_t at = path.find(u'\\'); at != TextView::npos; at = path.find(u'\\', at + 1)) {
    static_cast<void>(files::MakeFolder(path.substr(0, at)));
  }
  ASSERT_EQ(files::WriteAll(path, ToUtf8Bytes(content)).code(), kOk) << ToUtf8(path);
}

/// The file's text, or "error" and the code.
inline std::string ContentOf(TextView path) {
  const Result<Bytes> bytes = files::ReadAll(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "error " + std::to_string(bytes.error().code());
}

/// Everything below a folder, as in "a b(c d) link@".
inline std::string TreeOf(TextView folder) {
  const Result<files::Listing> listing = files::List(folder);
  if (!listing) return "error " + std::to_string(listing.error().code());
  std::string tree;
  for (const files::Entry& entry : listing->entries) {
    tree += (tree.empty() ? "" : " ") + ToUtf8(entry.name);
    if (entry.reparseTag != 0) {
      tree += "@";
    } else if (entry.IsFolder()) {
      tree += "(" + TreeOf(files::PathIn(folder, entry.name)) + ")";
    }
  }
  return tree;
}

template <class T>
Code CodeOf(const Result<T>& result) {
  return StatusOf(result).code();
}

}  // namespace vekt
