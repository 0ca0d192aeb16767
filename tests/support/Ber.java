package support;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;

/** One element of an LDAP message, in the part of BER that LDAP uses: one-byte tags and definite lengths. */
final class Ber {
  static final int INTEGER = 0x02;
  static final int OCTET_STRING = 0x04;
  static final int ENUMERATED = 0x0A;
  static final int SEQUENCE = 0x30;
  static final int SET = 0x31;

  private static final int LONG_LENGTH = 0x80;

  final int tag;
  final byte[] content;

  Ber(int tag, byte[] content) {
    this.tag = tag;
    this.content = content;
  }

  static Ber of(int tag, List<Ber> children) {
    ByteArrayOutputStream content = new ByteArrayOutputStream();
    children.forEach(child -> content.writeBytes(child.encode()));
    return new Ber(tag, content.toByteArray());
  }

  static Ber of(int tag, int number) {
    return new Ber(tag, BigInteger.valueOf(number).toByteArray());
  }

  static Ber of(String text) {
    return new Ber(OCTET_STRING, text.getBytes(UTF_8));
  }

  static Ber read(InputStream in) throws IOException {
    int tag = readByte(in);
    int length = readByte(in);
    if (length >= LONG_LENGTH) {
      int digits = length - LONG_LENGTH;
      for (length = 0; digits > 0; digits--) {
        length = length << 8 | readByte(in);
      }
    }
    byte[] content = new byte[length];
    if (in.readNBytes(content, 0, length) < length) {
      throw new EOFException();
    }
    return new Ber(tag, content);
  }

  private static int readByte(InputStream in) throws IOException {
    int value = in.read();
    if (value < 0) {
      throw new EOFException();
    }
    return value;
  }

  byte[] encode() {
    ByteArrayOutputStream out = new ByteArrayOutputStream(content.length + 6);
    out.write(tag);
    if (content.length < LONG_LENGTH) {
      out.write(content.length);
    } else {
      byte[] digits = BigInteger.valueOf(content.length).toByteArray();
      out.write(LONG_LENGTH + digits.length);
      out.writeBytes(digits);
    }
    out.writeBytes(content);
    return out.toByteArray();
  }

  /** The elements that the content holds, in a list that the caller may change. */
  List<Ber> children() {
    List<Ber> children = new ArrayList<>();
    try (InputStream in = new ByteArrayInputStream(content)) {
      while (in.available() > 0) {
        children.add(read(in));
      }
    } catch (IOException e) {
      throw new IllegalArgumentException("malformed BER", e);
    }
    return children;
  }

  Ber child(int index) {
    return children().get(index);
  }

  /** A copy with one child replaced. */
  Ber with(int index, Ber child) {
    List<Ber> children = children();
    children.set(index, child);
    return of(tag, children);
  }

  int number() {
    return new BigInteger(content).intValue();
  }

  String text() {
    return new String(content, UTF_8);
  }
}
