#include "platform/files.h"

namespace vekt::files {

Text PathIn(TextView folder, TextView name) { return Concat(folder, folder.ends_with(u'\\') ? u"" : u"\\", name); }

Text NameOf(TextView path) {
  constexpr TextView kSeparators = u"\\/";
  path = path.substr(0, path.find_last_not_of(kSeparators) + 1);
  return Text(path.substr(path.find_last_of(kSeparators) + 1));
}

Result<Bytes> ReadAll(TextView path) {
  constexpr uint32_t kChunkSize = 64 * 1024;
  Result<File> file = File::Open(path, File::Mode::Read);
  if (!file) return Fail(file.error());
  for (Bytes bytes;;) {
    const Result<Bytes> chunk = file->Read(kChunkSize);
    if (!chunk) return chunk;
    if (chunk->empty()) return bytes;
    bytes.insert(bytes.end(), chunk->begin(), chunk->end());
  }
}

Status WriteAll(TextView path, ByteView bytes) {
  Result<File> file = File::Open(path, File::Mode::Overwrite);
  return file ? file->Write(bytes) : file.error();
}

}  // namespace vekt::files
