// Searching, page by page.
#include <utility>

#include "base/filter.h"
#include "platform/directory/codes.h"
#include "platform/directory/controls.h"
#include "platform/directory/directory.h"
#include "platform/directory/entry_state.h"

namespace vekt {

using namespace directory;

struct Search::State {
  std::shared_ptr<const Server> server;
  Query query;
  /// 0 when the search is not paged.
  uint32_t pageSize = 0;

  /// Held from the first request until the last reply.
  std::shared_ptr<Link> link;
  std::optional<ldap::Connection::RequestId> pending;

  std::vector<ldap::Entry> page;
  size_t position = 0;
  size_t received = 0;
  Row row;
  Status status;

  ~State() { Release(); }

  /// Waits for the first page: most searches end with it, and their connection is then free for the next one.
  void Start() {
    Result<std::shared_ptr<Link>> acquired = server->Connect(pageSize != 0 ? Use::PagedSearch : Use::SingleRequest);
    if (!acquired) return End(acquired.error());
    link = std::move(*acquired);
    if (pageSize != 0) link->paging = true;
    RequestPage({});
    if (pending) ReceivePage();
  }

  void RequestPage(ByteView cookie) {
    ldap::SearchRequest request = query.request;
    if (pageSize != 0) request.controls.push_back(PagingControl(pageSize, cookie));
    const auto started = link->connection.StartSearch(request);
    if (!started) return End(link->Conclude(started.error()));
    pending = *started;
  }

  void ReceivePage() {
    page.clear();
    position = 0;
    ldap::SearchReply reply = link->connection.AwaitSearch(*std::exchange(pending, std::nullopt));
    const Status outcome = link->Conclude(reply.outcome);

    // Before the next page is asked for, or the lookup would have to wait for it.
    if (Status typed = server->LearnTypes(reply.entries, query); !typed.ok()) {
      return End(outcome.ok() ? typed : outcome);
    }
    page = std::move(reply.entries);
    received += page.size();

    // Some servers apply the limit to each page, or not at all.
    if (const uint32_t limit = query.request.sizeLimit; limit != 0 && received > limit) {
      page.resize(page.size() - (received - limit));
      return End(ToStatus(ldap::kSizeLimitExceeded));
    }
    if (!outcome.ok() || pageSize == 0) return End(outcome);

    const std::optional<Bytes> cookie = NextPageCookie(reply.controls);
    if (!cookie) return End(ToStatus(ldap::kDecodingError));
    if (cookie->empty()) return End({});
    RequestPage(*cookie);
  }

  /// The rows that have arrived are still handed out.
  void End(Status outcome) {
    status = std::move(outcome);
    Release();
  }

  void Release() noexcept {
    if (link == nullptr) return;
    if (pending) link->connection.Abandon(*std::exchange(pending, std::nullopt));
    if (pageSize != 0) link->paging = false;
    link.reset();
  }
};

Search::Search(std::unique_ptr<State> state) : state_(std::move(state)) {}
Search::Search(Search&&) noexcept = default;
Search& Search::operator=(Search&&) noexcept = default;
Search::~Search() = default;

const Row* Search::Next() {
  State& state = *state_;
  // A page may be empty without being the last.
  while (state.position == state.page.size()) {
    if (!state.pending) return nullptr;
    state.ReceivePage();
  }
  if (state.pending) state.link->KeepAlive();
  state.row = state.server->ToRow(std::move(state.page[state.position++]), state.query);
  return &state.row;
}

const Status& Search::status() const { return state_->status; }

Search DirectoryEntry::Find(TextView filter, const Names& attributes, const SearchOptions& options) const {
  auto search = std::make_unique<Search::State>();
  std::optional<Text> normalized = filter.contains(u'\0') ? std::nullopt : NormalizeFilter(filter);
  if (normalized) {
    search->server = state_->server;
    search->query = Query::Of(dn(), std::move(*normalized), attributes, options);
    search->pageSize = options.scope == Scope::Base ? 0 : options.pageSize;
    // One row more than the limit is enough to tell that it was exceeded.
    if (options.sizeLimit != 0 && options.sizeLimit < search->pageSize) search->pageSize = options.sizeLimit + 1;
    search->Start();
  } else {
    search->End(ToStatus(ldap::kFilterError));
  }
  return Search(std::move(search));
}

}  // namespace vekt
