#include "permissions/servers/output_file.h"

namespace vekt {

OutputFile::OutputFile(const Session& session, Text path, Text separator, Encoding encoding)
    : session_(session), path_(std::move(path)), separator_(std::move(separator)), encoding_(encoding) {
  if (Result<files::File> file = files::File::Open(path_, files::File::Mode::Append)) {
    file_ = *std::move(file);
  } else {
    GiveUp(file.error());
  }
}

void OutputFile::WriteRow(const Texts& fields) {
  if (!file_) return;
  const Text row = Join(fields, separator_) + u"\r\n";
  const Status status = file_->Write(encoding_ == Encoding::Utf16 ? ToUtf16Bytes(row) : ToUtf8Bytes(row));
  if (!status.ok()) GiveUp(status);
}

void OutputFile::GiveUp(const Status& status) {
  file_.reset();
  session_.errors().ReportWithText(path_, Severity::Severe, status);
}

}  // namespace vekt
