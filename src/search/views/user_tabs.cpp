#include "search/views/user_tabs.h"

#include "core/impersonation.h"
#include "core/password_change.h"
#include "core/terminal_properties.h"
#include "search/views/dial_in_texts.h"
#include "search/views/shared_tabs.h"

namespace vekt {
namespace {

constexpr char16_t kAccountName[] = u"sAMAccountName";
constexpr char16_t kFramedAddress[] = u"msRADIUSFramedIPAddress";
constexpr char16_t kFramedRoutes[] = u"msRASSavedFramedRoute";

void FillCannotChangePassword(const ViewedObject& user, const Properties& tab) {
  const std::optional<bool> cannot = CantChangePassword(user.session, user.row.GetText(kAccountName).value_or(u""));
  if (cannot) tab.Put(u"passwordCannotChanged", TruthText(*cannot));
}

void FillAccountTab(const ViewedObject& user, const Properties& tab) {
  if (user.row.Find(u"accountExpires") == nullptr) {
    Log(kCourse, "get_AccountExpirationDate Fails,error code: %x", hresult::kPropertyNotFound);
  }
  FillAccountControlFlags(user, tab);
  if (const std::optional<int64_t> lastSet = user.row.GetInteger(u"pwdLastSet")) {
    tab.Put(u"changePasswordNextLogon", TruthText(*lastSet == 0));
  }
  FillCannotChangePassword(user, tab);
}

bool PutTerminalServiceSetting(const ViewedObject& user, const Properties& tab, const TerminalServiceSetting& setting) {
  const Text server = TerminalServerName(user.session);
  if (setting.isNumber) Log(kCourse, "serverFlatName is %ws ", server);
  const auto value = QueryTerminalServiceSetting(server, user.row.GetText(kAccountName).value_or(u""), setting);
  if (!value) {
    Log(kDetail, " Error Value : %d", value.error());
    return false;
  }
  tab.Put(setting.name, setting.isNumber ? ToDecimal(std::get<int32_t>(*value)) : std::get<Text>(*value));
  return true;
}

void FillTerminalServiceTab(const ViewedObject& user, const Properties& tab) {
  const Result<Impersonation> impersonation = LogOutcome(Impersonate(user.session), LogChannel::General);
  if (!impersonation) return;

  // The texts go first and the first to fail ends it, so a controller that does not answer is waited for only once.
  for (const TerminalServiceSetting& setting : kTerminalServiceSettings) {
    if (!setting.isNumber && !PutTerminalServiceSetting(user, tab, setting)) return;
  }
  for (const TerminalServiceSetting& setting : kTerminalServiceSettings) {
    if (setting.isNumber) PutTerminalServiceSetting(user, tab, setting);
  }
}

void FillDialInTab(const ViewedObject& user, const Properties& tab) {
  if (const std::optional<int64_t> address = user.row.GetInteger(kFramedAddress)) {
    tab.Put(kFramedAddress, FormatFramedIPAddress(static_cast<uint32_t>(*address)));
  }
  const ArrayList routes;
  for (const Text& route : user.row.GetTexts(kFramedRoutes)) routes.Add(FormatFramedRoute(route));
  tab.Put(kFramedRoutes, routes);
}

/// `logonHours` has a bit for each hour of the week in UTC, from Sunday on and lowest bit first.
void FillLogonHoursTab(const ViewedObject& user, const Properties& tab) {
  constexpr TextView kDays[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
  constexpr size_t kHoursPerDay = 24;
  constexpr size_t kHoursPerWeek = std::size(kDays) * kHoursPerDay;
  // Java is given the hours of this one time zone, wherever the server and the user are.
  constexpr size_t kHoursAheadOfUtc = 5;

  const std::optional<ByteView> bits = user.row.GetBytes(u"logonHours");
  if (!bits || bits->size() * 8 != kHoursPerWeek) return;
  size_t bit = kHoursPerWeek - kHoursAheadOfUtc;
  for (const TextView day : kDays) {
    const ArrayList hours;
    for (size_t hour = 0; hour < kHoursPerDay; ++hour, bit = (bit + 1) % kHoursPerWeek) {
      hours.Add(ToDecimal(((*bits)[bit / 8] >> (bit % 8)) & 1));
    }
    tab.Put(day, hours);
  }
}

}  // namespace

Tab AccountTab() {
  return {.name = u"Account",
          .keys = {u"userPrincipalName"},
          .fill = FillAccountTab,
          .needs = {kAccountName, u"accountExpires", u"userAccountControl", u"pwdLastSet"}};
}

Tab TerminalServiceTab() {
  return {.name = u"TerminalService",
          .fill = FillTerminalServiceTab,
          .needs = {kAccountName},
          .startWithPath = "Getting Terminal Server Properties for the User Object : %ws",
          .endWithPath = "Completed the Terminal Server Properties for the User Object : %ws"};
}

Tab DialInTab() {
  return {.name = u"DialIn",
          .keys = {u"msNPCallingStationID", u"msRADIUSCallbackNumber", u"msNPAllowDialin", u"msRADIUSServiceType",
                   u"msRADIUS-FramedInterfaceId", u"msRADIUS-FramedIpv6Prefix"},
          .fill = FillDialInTab,
          .needs = {kFramedAddress, kFramedRoutes},
          .startWithPath = "Getting Dial In Properties for the User Object : %ws",
          .endWithPath = "Completed the Dial In Properties for the User Object : %ws"};
}

Tab LogonHoursTab() { return {.name = u"LogonHours", .fill = FillLogonHoursTab, .needs = {u"logonHours"}}; }

}  // namespace vekt
