// There is no XPath here. A channel is a record in "channels" that gives, for each query, the names of its events with
// commas between them. An event is a record in "events" that gives, for each value path, a type and a value:
// "string:a", "strings:a|b", "int16:-5", "uint16:5", or any other type.
#include "platform/event_log.h"

#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt::event_log {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr Code kChannelNotFound = 15007;

Value ToValue(TextView stored) {
  const size_t colon = stored.find(u':');
  const TextView type = stored.substr(0, colon);
  const TextView value = stored.substr(colon + 1);
  if (type == u"string") return Text(value);
  if (type == u"strings") return Split(value, u'|');
  if (type == u"int16") return static_cast<int16_t>(LeadingInt32(value));
  if (type == u"uint16") return static_cast<uint16_t>(LeadingInt32(value));
  return {};
}

}  // namespace

struct Reader::State {
  Machine machine;
  Texts events;
  size_t next = 0;
  Texts valuePaths;

  Event Render(TextView name) const {
    if (Status status = machine.Attempt("eventLog.render", name); !status.ok()) return Fail(status);
    const Record record = Record::Load(machine.PathOf("events", name));
    std::vector<Value> values;
    for (const Text& path : valuePaths) values.push_back(ToValue(record.Get(path).value_or(Text())));
    return values;
  }
};

Result<Reader> Reader::Connect(const Text& host, const DomainAccount& account) {
  const Result<Machine> machine = Machine::ReachByRpc(host, "eventLog.connect", account.LogonName());
  if (!machine) return Fail(machine.error());
  return Reader(std::make_unique<State>(*machine));
}

Reader::Reader(std::unique_ptr<State> state) : state_(std::move(state)) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
Reader::~Reader() = default;

Status Reader::Query(const Text& channel, const Text& xpath) {
  if (Status status = state_->machine.Attempt("eventLog.query", xpath); !status.ok()) return status;
  const std::string file = state_->machine.PathOf("channels", channel);
  if (!simulated::Exists(file)) return kChannelNotFound;
  const std::optional<Text> names = Record::Load(file).Get(xpath);
  state_->events = names ? Split(*names, u',') : Texts();
  state_->next = 0;
  return {};
}

Status Reader::Select(const Texts& valuePaths) {
  Status status = state_->machine.Attempt("eventLog.select");
  if (status.ok()) state_->valuePaths = valuePaths;
  return status;
}

Result<std::vector<Event>> Reader::Next(uint32_t limit) {
  State& state = *state_;
  if (state.next == state.events.size()) return Fail(kNoMoreItems);
  if (Status status = state.machine.Attempt("eventLog.next", state.events[state.next]); !status.ok()) {
    return Fail(status);
  }
  std::vector<Event> events;
  while (events.size() < limit && state.next < state.events.size()) {
    events.push_back(state.Render(state.events[state.next++]));
  }
  return events;
}

}  // namespace vekt::event_log
