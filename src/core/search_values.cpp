/*
 * Collects the results of a search before returning. Both functions visit the rows through
 * ForEachRow without a listener, so nothing stops them early, and after a failure they return what
 * was gathered up to then.
 */
#include "core/search_values.h"

#include "core/row_loop.h"
#include "core/values.h"

namespace vekt {

Texts GetColumnValues(const DirectoryEntry& base, TextView filter, const Names& attributes, uint32_t sizeLimit) {
  Texts values;
  const SearchEnd end = ForEachRow(base.Find(filter, attributes, {.sizeLimit = sizeLimit}), [&](const Row& row) {
    for (const Text& name : attributes) {
      for (Text& value : ConvertADValue(row, name)) values.push_back(std::move(value));
    }
  });
  // Reaching the size limit is the end that the caller asked for, so it is not logged as an error.
  if (end.code != hresult::kSizeLimitExceeded) end.LogIfBrokenOff("Error in getting next rows %x", kDetail);
  return values;
}

ArrayList GetRowValues(const DirectoryEntry& base, TextView filter, const Names& attributes,
                       const RowValueOptions& options) {
  ArrayList rows;
  const SearchEnd end = ForEachRow(base.Find(filter, attributes), [&](const Row& row) {
    const Properties record;
    for (size_t index = 0; index < attributes.size(); ++index) {
      const Texts values = ConvertADValue(row, attributes[index]);
      // An attribute without values leaves its key out of the record.
      if (values.empty()) continue;
      // With one display key "Name" for the attributes cn and mail, the record's keys are "Name"
      // and "mail".
      const Text& key = index < options.displayKeys.size() ? options.displayKeys[index] : attributes[index];
      options.asLists ? record.PutList(key, values.back()) : record.Put(key, values.back());
    }
    rows.Add(record);
  });
  end.LogIfBrokenOff("Error in getting next rows %x");
  return rows;
}

}  // namespace vekt
