#include <exception>
#include <new>
#include <string_view>

#include "base/format.h"
#include "core/java/call.h"
#include "core/natives.h"

namespace vekt::frame {
namespace {

/// Every reference has an owner, but a walk holds a few at each level and a list argument one for each element.
constexpr jint kLocalReferences = 60'000;

struct EntryPointArguments {
  std::string_view entryPoint;
  /// The Java names of the connection and of each argument handed to the method, separated by blanks; "-" for one
  /// that has none.
  std::u16string_view names;
};

/// Made by scripts/list-natives from java/ and the entry points.
constexpr EntryPointArguments kArgumentNames[] = {
#include "native_arguments.inc"
};

/// The name of the argument with this number, as java/ declares it.
Text ArgumentName(std::string_view entryPoint, int number) {
  constexpr std::string_view kPrefix = "Java_com_brimstaff_kol_vekt_common_server_";
  const size_t start = entryPoint.find(kPrefix);
  const size_t end = start == std::string_view::npos ? start : entryPoint.find('(', start);
  const std::string_view native = end == std::string_view::npos
                                      ? std::string_view()
                                      : entryPoint.substr(start + kPrefix.size(), end - start - kPrefix.size());
  for (const EntryPointArguments& entry : kArgumentNames) {
    if (entry.entryPoint != native) continue;
    std::u16string_view names = entry.names;
    for (int skipped = 0; skipped < number && !names.empty(); ++skipped) {
      const size_t blank = names.find(u' ');
      names = blank == std::u16string_view::npos ? std::u16string_view() : names.substr(blank + 1);
    }
    const std::u16string_view name = names.substr(0, names.find(u' '));
    if (!name.empty() && name != u"-") return Text(name);
  }
  return Format("argument %d", number);
}

/// "attributes, element 2: ATTRIB_VALUE_COUNT".
Text Spoken(const Call& call, const ArgumentPlace& place) {
  return (place.argument < 0 ? Text(u"a value") : ArgumentName(call.entryPoint, place.argument)) + place.path;
}

/// What the entry and the log line say of a refused value: "attributes, element 2: ATTRIB_VALUE_COUNT is not a Long".
Text RefusalOf(const Call& call, const BadArgument& refused) {
  const ArgumentPlace& place = refused.place;
  if (refused.problem.empty()) return u"an argument is null, incomplete or of the wrong class";
  if (place.argument < 0 && place.path.empty()) return refused.problem;
  Text refusal = Spoken(call, place) + u" " + refused.problem;
  if (place.namedBy) refusal += u", which " + Spoken(call, *place.namedBy) + u" names";
  return refusal;
}

void ReportStop(const Session& session, Code code, const char* reason) {
  Log(kCourse, "The native call was stopped: %s", reason);
  session.errors().ReportWithText(session.details().domainName, Severity::Severe, code);
}

/// The entry is named by the domain, or by what else the refusal is about.
void ReportRefusal(const Session& session, const Text& refusal, std::optional<TextView> name = std::nullopt) {
  Log(kCourse, "The native call was stopped: an argument was refused: %ws", refusal);
  session.errors().ReportWithDetail(name.value_or(session.details().domainName), Severity::Severe,
                                    hresult::kInvalidArgument, {}, refusal);
}

}  // namespace

void Enter(const Call& call, FunctionRef<void()> body) noexcept {
  if (!java::classIDs.ready) return;
  if (call.env->EnsureLocalCapacity(kLocalReferences) != JNI_OK) call.env->ExceptionClear();
  const java::EnvScope env(call.env);
  const ApartmentScope apartment(call.options.apartment);
  try {
    body();
  } catch (...) {  // NOLINT(bugprone-empty-catch): Java's own exception is pending, or reporting has failed too.
  }
}

void RunSession(const Call& call, Session& session, FunctionRef<void()> work) {
  session.InitEnv(NativeError(JavaObject::Share(call.errors)));
  try {
    const bool ready = !call.connection || session.Init(FromJava<Properties>(*call.connection, 0));
    if (ready || call.options.worksAfterFailedInit) work();
  } catch (const MissingKey& missing) {
    // Refused as a value missing from its Properties, and the entry named by the key.
    ReportRefusal(session, RefusalOf(call, BadArgument(missing.where, u"is missing")), missing.key);
  } catch (const BadArgument& refused) {
    ReportRefusal(session, RefusalOf(call, refused));
  } catch (const std::bad_alloc&) {
    ReportStop(session, hresult::kOutOfMemory, "out of memory");
  } catch (const std::exception& exception) {
    ReportStop(session, hresult::kFailed, exception.what());
  }
  if (call.connection) session.Finish();
}

jobject NewUncached(JNIEnv* env, const char* className) noexcept {
  if (env->ExceptionCheck() != JNI_FALSE) return nullptr;
  jclass type = env->FindClass(className);
  return type == nullptr ? nullptr : env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
}

}  // namespace vekt::frame
