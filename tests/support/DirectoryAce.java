package support;

import static java.nio.ByteOrder.LITTLE_ENDIAN;

import java.nio.ByteBuffer;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.UUID;

/** An entry of a directory object's DACL, encoded without the library's help. It is immutable. */
public final class DirectoryAce {
  public static final int ALLOW = 0, DENY = 1, AUDIT = 2, ALLOW_OBJECT = 5, DENY_OBJECT = 6;
  public static final int FULL_CONTROL = 0xF01FF;

  public static final String EVERYONE = "S-1-1-0";

  // Object types that every forest has.
  public static final String USER_CLASS = "{BF967ABA-0DE6-11D0-A285-00AA003049E2}";
  public static final String MEMBER_ATTRIBUTE = "{BF9679C0-0DE6-11D0-A285-00AA003049E2}";
  public static final String TITLE_ATTRIBUTE = "{BF967A55-0DE6-11D0-A285-00AA003049E2}";
  public static final String RESET_PASSWORD = "{00299570-246D-11D0-A768-00AA006E0529}";

  private static final int DACL_OFFSET_FIELD = 16;
  private static final int DESCRIPTOR_HEADER_SIZE = 20;
  private static final int ACL_HEADER_SIZE = 8;
  private static final short PROTECTED_DACL_CONTROL = (short) 0x9004;

  private final byte[] bytes;

  private DirectoryAce(byte[] bytes) {
    this.bytes = bytes;
  }

  public static DirectoryAce ace(int type, int flags, int mask, String sid) {
    return ace(type, flags, mask, sid, null, null);
  }

  /** The GUIDs stand in braces, or are null. Only the object types have room for them. */
  public static DirectoryAce ace(int type, int flags, int mask, String sid, String objectType, String inheritedType) {
    ByteBuffer ace = ByteBuffer.allocate(128).order(LITTLE_ENDIAN);
    ace.put((byte) type).put((byte) flags).putShort((short) 0).putInt(mask);
    if (type == ALLOW_OBJECT || type == DENY_OBJECT) {
      ace.putInt((objectType == null ? 0 : 1) | (inheritedType == null ? 0 : 2));
      putGuid(ace, objectType);
      putGuid(ace, inheritedType);
    }
    String[] parts = sid.split("-");
    ace.put((byte) 1).put((byte) (parts.length - 3)).put(new byte[5]).put(Byte.parseByte(parts[2]));
    Arrays.stream(parts).skip(3).forEach(part -> ace.putInt(Integer.parseUnsignedInt(part)));
    ace.putShort(2, (short) ace.position());
    return new DirectoryAce(Arrays.copyOf(ace.array(), ace.position()));
  }

  public static List<DirectoryAce> daclOf(AdObject object) {
    return daclOf(object.descriptor(AdObject.DACL));
  }

  public static List<DirectoryAce> daclOf(byte[] selfRelative) {
    ByteBuffer descriptor = ByteBuffer.wrap(selfRelative).order(LITTLE_ENDIAN);
    int start = descriptor.getInt(DACL_OFFSET_FIELD);
    descriptor.position(start + ACL_HEADER_SIZE);
    List<DirectoryAce> dacl = new ArrayList<>();
    for (int count = descriptor.getChar(start + 4); count > 0; count--) {
      byte[] ace = new byte[descriptor.getChar(descriptor.position() + 2)];
      descriptor.get(ace);
      dacl.add(new DirectoryAce(ace));
    }
    return dacl;
  }

  /** Gives the object these entries and no others: it inherits none. */
  public static AdObject protect(AdObject object, DirectoryAce... dacl) {
    return write(object, PROTECTED_DACL_CONTROL, List.of(dacl));
  }

  /** Puts the entries in front of those that the object has. */
  public static AdObject grant(AdObject object, DirectoryAce... entries) {
    List<DirectoryAce> dacl = new ArrayList<>(List.of(entries));
    dacl.addAll(daclOf(object));
    return write(object, ByteBuffer.wrap(object.descriptor(AdObject.DACL)).order(LITTLE_ENDIAN).getShort(2), dacl);
  }

  @Override
  public boolean equals(Object other) {
    return other instanceof DirectoryAce && Arrays.equals(bytes, ((DirectoryAce) other).bytes);
  }

  @Override
  public int hashCode() {
    return Arrays.hashCode(bytes);
  }

  @Override
  public String toString() {
    return Arrays.toString(bytes);
  }

  private static AdObject write(AdObject object, short control, List<DirectoryAce> dacl) {
    int size = ACL_HEADER_SIZE + dacl.stream().mapToInt(ace -> ace.bytes.length).sum();
    ByteBuffer descriptor = ByteBuffer.allocate(DESCRIPTOR_HEADER_SIZE + size).order(LITTLE_ENDIAN);
    descriptor.putShort((short) 1).putShort(control).position(DACL_OFFSET_FIELD).putInt(DESCRIPTOR_HEADER_SIZE);
    descriptor.putShort((short) 4).putShort((short) size).putInt(dacl.size());
    dacl.forEach(ace -> descriptor.put(ace.bytes));
    return object.setDescriptor(AdObject.DACL, descriptor.array());
  }

  private static void putGuid(ByteBuffer ace, String guid) {
    if (guid != null) {
      UUID uuid = UUID.fromString(guid.substring(1, guid.length() - 1));
      long high = uuid.getMostSignificantBits();
      ace.putInt((int) (high >> 32)).putShort((short) (high >> 16)).putShort((short) high);
      ace.putLong(Long.reverseBytes(uuid.getLeastSignificantBits()));
    }
  }
}
