/*
 * Delivers the outcome of permission changes, row by row, to the listener and, for the named
 * folder, to a result file. ResultFileLayout collects the fields that repeat in the file and the
 * permission identifiers, which ChangeResults::Add picks by row number.
 */
#include "permissions/servers/change_results.h"

#include "permissions/servers/permission_list.h"

namespace vekt {

ResultFileLayout ResultFileLayout::Read(const Text& firstField, const ArrayList& permissions, const Properties& folder,
                                        const Text& path, const JavaObject& utf16, const Text& separator) {
  ResultFileLayout layout{.path = path,
                          .separator = separator,
                          .encoding = utf16 ? OutputFile::Encoding::Utf16 : OutputFile::Encoding::Utf8,
                          .firstField = firstField,
                          .folderId = folder.Get<Text>(u"ZUL_FOLDER_ID")};
  for (const TrusteeRows& entry : ReadTrusteeRows(permissions)) {
    // The lists of all trustees are joined into one. With two rows for the first trustee and three
    // for the second, the second trustee's first row has index 2.
    for (const Properties& row : entry.rows.ToVector<Properties>()) {
      layout.permissionIds.push_back(row.Get<Text>(u"ZUL_PERMISSION_ID"));
    }
  }
  return layout;
}

// `file_` is built from the members of `layout_`, since the parameter has been moved from by then.
// This relies on `layout_` being declared before `file_`.
ChangeResults::ChangeResults(const Listener& listener, const Session& session, ResultFileLayout layout)
    : listener_(listener),
      layout_(std::move(layout)),
      file_(std::in_place, session, layout_.path, layout_.separator, layout_.encoding) {}

void ChangeResults::Add(const ChangedObject& object, size_t row, int32_t code) {
  const Text codeText = ToDecimal(code);
  const Properties result;
  result.Put(u"FOLDER_PATH", object.path);
  result.Put(u"FOLDER_NAME", object.name);
  result.Put(u"ERROR_CODE", codeText);
  listener_.AddRow(result);

  if (!file_ || object.level != 0) return;
  // `at` throws for a row number beyond the identifiers, so callers must count rows in the order
  // of the layout.
  file_->WriteRow(
      {layout_.firstField, object.name, object.path, layout_.folderId, layout_.permissionIds.at(row), codeText});
}

}  // namespace vekt
