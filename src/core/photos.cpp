#include "core/photos.h"

#include "platform/files.h"

namespace vekt {
namespace {

constexpr Code kWriteFault = 29;

constexpr TextView kRowPhotos = u"..\\webapps\\vekt\\temp\\userPhotos\\";
constexpr TextView kLayoutPhotos = u"..\\webapps\\vekt\\temp\\userPhotos\\layoutCachedPhotos\\ADPhotos";

void CreatePhoto(TextView path, ByteView photo) {
  Log(kDetail, "CreatePhoto is Stated");
  Log(kDetail, "photoPath :: %ws", path);
  const Status written = files::WriteAll(path, photo);
  const bool opened = written.ok() || written == win32::kDiskFull || written == kWriteFault;
  Log(kDetail, "CreatePhoto :: hFile size %d", opened ? 0 : -1);

  if (!opened) {
    Log(kCourse, "CreatePhoto :: Path incorrect.\n");
  } else if (!written.ok()) {
    Log(kCourse, "Return Value : %d, Failed Reasons are below : \n", -1);
    Log(kCourse, "Invalid parameter: buffer was NULL! or Bad file descriptor! or No space left on device!\n");
  } else {
    Log(kDetail, "CreatePhoto :: Photo Successfully Exported.\n");
  }
}

Text ExportInto(TextView folder, const Guid& object, ByteView photo) {
  Log(kDetail, "objGUID :: %ws", object.ToString());
  Text path = Concat(folder, u"\\", object.ToString());
  CreatePhoto(path, photo);
  return path;
}

}  // namespace

bool IsPhotoAttribute(TextView name) {
  return IsAnyOfIgnoreCase(name, {u"jpegPhoto", u"thumbnailPhoto", u"thumbnailLogo", u"photo"});
}

Text ExportPhoto(const Session& session, const Guid& object, TextView attribute, ByteView photo) {
  return ExportInto(Concat(kRowPhotos, attribute, u"\\", session.details().domainName), object, photo);
}

Text ExportLayoutPhoto(const Guid& object, TextView attribute, ByteView photo) {
  return ExportInto(Concat(kLayoutPhotos, u"\\", attribute), object, photo);
}

}  // namespace vekt
