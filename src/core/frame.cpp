#include <exception>
#include <new>

#include "core/java/call.h"
#include "core/natives.h"

namespace vekt::frame {
namespace {

/// Every reference has an owner, but a walk holds a few at each level and a list argument one for each element.
constexpr jint kLocalReferences = 60'000;

void ReportStop(const Session& session, Code code, const char* reason) {
  Log(kCourse, "The native call was stopped: %s", reason);
  session.errors().ReportWithText(session.details().domainName, Severity::Severe, code);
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
    const bool ready = !call.connection || session.Init(FromJava<Properties>(*call.connection));
    if (ready || call.options.worksAfterFailedInit) work();
  } catch (const MissingKey& missing) {
    Log(kCourse, "The native call was stopped: an argument is incomplete, as the connection lacks %ws", missing.key);
    session.errors().ReportWithText(missing.key, Severity::Severe, hresult::kInvalidArgument);
  } catch (const BadArgument&) {
    ReportStop(session, hresult::kInvalidArgument, "an argument is null, incomplete or of the wrong class");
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
