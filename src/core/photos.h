// Photos do not travel in rows. They are written below the web application, and the row carries the path.
#pragma once

#include "core/session.h"

namespace vekt {

bool IsPhotoAttribute(TextView name);

/// Each gives the file's path, whether or not it could be written. The folders must exist.
Text ExportPhoto(const Session& session, const Guid& object, TextView attribute, ByteView photo);
Text ExportLayoutPhoto(const Guid& object, TextView attribute, ByteView photo);

}  // namespace vekt
