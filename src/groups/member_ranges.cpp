#include "groups/member_ranges.h"

#include "core/java/log.h"

namespace vekt {
namespace {

constexpr uint32_t kRangeSize = 1000;

}  // namespace

std::optional<Text> MemberRanges::Next() {
  if (position_ == range_.size() && continuesAt_) ReadRange(*continuesAt_);
  if (position_ < range_.size()) return std::move(range_[position_++]);
  Log(kCourse, "All Members are retrieved,hr is %x\n", status_);
  return std::nullopt;
}

void MemberRanges::ReadRange(uint32_t first) {
  const Text name = Format("member;range=%d-%d", first, first + kRangeSize - 1);
  Log(kCourse, "\tNewQuery:%ws", name);
  const Result<Row> row = group_.Read({name});
  const Attribute* members = row ? row->Find(u"member") : nullptr;
  status_ = StatusOf(row);
  Log(kDetail, "\tNo of Retrieved value is %d hr is %x", members == nullptr ? 0 : 1, status_);

  position_ = 0;
  range_ = row ? row->GetTexts(u"member") : Texts();
  // The server may send fewer values than were asked for, but it must get further.
  const bool goesOn = members != nullptr && members->rangeContinuesAt > first;
  continuesAt_ = goesOn ? members->rangeContinuesAt : std::nullopt;
}

}  // namespace vekt
