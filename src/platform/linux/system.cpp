#include "platform/system.h"

#include <sys/random.h>
#include <time.h>

namespace vekt {
namespace {

constexpr Code kMessageNotFound = 317;

struct Message {
  Code error;
  TextView text;
};

/// The commonest ones, in the words of an English Windows.
constexpr Message kMessages[] = {
    {0, u"The operation completed successfully."},
    {2, u"The system cannot find the file specified."},
    {3, u"The system cannot find the path specified."},
    {5, u"Access is denied."},
    {6, u"The handle is invalid."},
    {13, u"The data is invalid."},
    {14, u"Not enough memory resources are available to complete this operation."},
    {31, u"A device attached to the system is not functioning."},
    {32, u"The process cannot access the file because it is being used by another process."},
    {50, u"The request is not supported."},
    {53, u"The network path was not found."},
    {67, u"The network name cannot be found."},
    {80, u"The file exists."},
    {87, u"The parameter is incorrect."},
    {123, u"The filename, directory name, or volume label syntax is incorrect."},
    {145, u"The directory is not empty."},
    {183, u"Cannot create a file when that file already exists."},
    {1060, u"The specified service does not exist as an installed service."},
    {1326, u"The user name or password is incorrect."},
    {1332, u"No mapping between account names and security IDs was done."},
    {1337, u"The security ID structure is invalid."},
    {1355, u"The specified domain either does not exist or could not be contacted."},
    {1460, u"This operation returned because the timeout period expired."},
    {1722, u"The RPC server is unavailable."},
    {2245,
     u"The password does not meet the password policy requirements. Check the minimum password length, password complexity and password history requirements."},
    {5010, u"The object already exists."},
    {8202, u"The specified directory service attribute or value does not exist."},
    {8203, u"The attribute syntax specified to the directory service is invalid."},
    {8204, u"The attribute type specified to the directory service is not defined."},
    {8205, u"The specified directory service attribute or value already exists."},
    {8206, u"The directory service is busy."},
    {8207, u"The directory service is unavailable."},
    {8212, u"The requested operation did not satisfy one or more constraints associated with the class of the object."},
    {8213, u"The directory service can perform the requested operation only on a leaf object."},
    {8214, u"The directory service cannot perform the requested operation on the RDN attribute of an object."},
    {8224, u"An operations error occurred."},
    {8227, u"The size limit for this request was exceeded."},
    {8232, u"A more secure authentication method is required for this server."},
    {8235, u"A referral was returned from the server."},
    {8239, u"A constraint violation occurred."},
    {8240, u"There is no such object on the server."},
    {8242, u"An invalid dn syntax has been specified."},
    {8245, u"The server is unwilling to process the request."},
    {8247, u"There is a naming violation."},
    {8250, u"The server is not operational."},
    {8251, u"A local error has occurred."},
    {8254, u"The search filter cannot be recognized."},
    {hresult::kNoInterface, u"No such interface supported"},
    {hresult::kFailed, u"Unspecified error"},
};

}  // namespace

ApartmentScope::ApartmentScope(Apartment apartment) : entered_(apartment != Apartment::None) {}
ApartmentScope::~ApartmentScope() {}

Result<Text> SystemMessage(Code code) {
  for (const Message& message : kMessages) {
    if (code == message.error || code == hresult::FromWin32(message.error)) return Text(message.text);
  }
  return Fail(kMessageNotFound);
}

FileTime Now() {
  constexpr int64_t kNanosecondsPerTick = 100;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return {FileTime::FromUnixSeconds(now.tv_sec).ticks + now.tv_nsec / kNanosecondsPerTick};
}

Result<Guid> NewGuid() {
  Guid guid;
  if (getrandom(guid.bytes.data(), guid.bytes.size(), 0) != std::ssize(guid.bytes)) return Fail(hresult::kFailed);
  guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;  // Version 4: random.
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The standard variant.
  return guid;
}

}  // namespace vekt
