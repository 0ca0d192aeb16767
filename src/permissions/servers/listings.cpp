/*
 * Writes the contents of a folder or the shares of a server to a result file, one row per item.
 * Both methods log on first and return early if that fails, then send their finds through
 * ListingFile, which frames each row with the fields that Java gave. Folder items come from a walk
 * of one level, and shares from DiscoverShares, which is given this file's log lines.
 */
#include "permissions/folders/file_server_access.h"
#include "permissions/folders/folder_walk.h"
#include "permissions/folders/share_discovery.h"
#include "permissions/servers/file_server_management.h"
#include "permissions/servers/output_file.h"

namespace vekt {
namespace {

constexpr ShareDiscovery kDiscovery{
    .channel = LogChannel::Delegation,
    .pathFailedLine = "Error in Getting shares in the path: %ws and the Error code is : %x",
    .allFailedLine =
        "Error in Getting shares in the path: %ws and the error code is : %x,Going to try with NetShare API\n",
    .networkApiFailedLine = "Error: %ld\n"};

/// A result file whose rows stand between the two fields that Java gave.
class ListingFile {
 public:
  // Whether `sixthField` is present decides two things at once: the encoding of the file and the
  // number of columns.
  ListingFile(const Session& session, const Text& path, const Text& separator, Text firstField,
              const std::optional<Text>& sixthField)
      : file_(session, path, separator, sixthField ? OutputFile::Encoding::Utf16 : OutputFile::Encoding::Utf8),
        firstField_(std::move(firstField)),
        sixthField_(sixthField) {}

  void Add(const Text& name, const Text& path, const Text& kind, const Text& time) {
    // A row has five fields, or six with the closing one. When that is missing, its column is left
    // out and not written as a blank.
    Texts fields{firstField_, name, path, kind, time};
    if (sixthField_) fields.push_back(*sixthField_);
    file_.WriteRow(fields);
  }

 private:
  OutputFile file_;
  Text firstField_;
  std::optional<Text> sixthField_;
};

void ListFolders(const Text& folder, ListingFile& file) {
  DelegLog(kDetail, "ListFolders for : %ws \n", folder);
  // The walk covers the direct children only: depth is 1, and the visitor answers Skip for each
  // item. A failure is logged and not passed to the caller, so the rows already written stay.
  const FolderWalk oneLevel{
      .depth = 1, .visitsFiles = true, .onFailure = [](const Text& pattern, const Status& status) {
        DelegLog(kCourse, kListingFailedLine, pattern, status);
      }};
  WalkFolder(folder, oneLevel, [&](const WalkedItem& item) {
    // The time is written as a plain decimal count of ticks, and turning it into a date is left to
    // the reader of the file.
    const Text written = ToDecimal(item.entry.written.ticks);
    DelegLog(kDetail, "Last WriteTime:%ws", written);
    file.Add(item.entry.name, item.path, item.entry.IsFolder() ? u"DIRECTORY" : u"FILE", written);
    return Descent::Skip;
  });
  DelegLog(kDetail, "End ListFolders  : %ws \n", folder);
}

}  // namespace

void FileServerManagement::GetSubDirectoryList(const Text& firstField, const Text& folder, const Text& resultPath,
                                               const std::optional<Text>& sixthField, const Text& separator) {
  // Opened before the logon, so this happens outside the impersonation and even when the logon
  // then fails.
  ListingFile file(*this, resultPath, separator, firstField, sixthField);
  const Result<Impersonation> logon = LogOutcome(ImpersonateInFlatDomain(*this), LogChannel::Delegation);
  // The folder is logged as a search pattern, which gives this line the same form as those for
  // failures during the walk.
  if (!logon) return DelegLog(kCourse, kListingFailedLine, SearchPatternOf(folder), logon.error());
  ListFolders(folder, file);
}

void FileServerManagement::GetShares(const Text& firstField, const Text& server, const Text& resultPath,
                                     const std::optional<Text>& sixthField, const Text& separator) {
  const Result<Impersonation> logon = LogOutcome(ImpersonateInFlatDomain(*this), LogChannel::Delegation);
  if (!logon) return DelegLog(kCourse, kDiscovery.networkApiFailedLine, logon.error());

  const FoundShares found = DiscoverShares(*this, server, kDiscovery);
  // Unlike in GetSubDirectoryList, the file is opened after the logon and the discovery. A failed
  // logon therefore returns without opening it.
  ListingFile file(*this, resultPath, separator, firstField, sixthField);
  for (const shares::Share& share : found.shares) {
    // A share has no write time to give, so the last argument is a filler that depends on the
    // source: a dash marks shares found through WinNt.
    file.Add(share.name, found.UncPathOf(share), u"SHARE", found.source == ShareSource::WinNt ? u"-" : u"");
  }
}

}  // namespace vekt
