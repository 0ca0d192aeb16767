package com.brimstaff.kol.vekt.common.server.model;

import java.util.Properties;

/** A node of the directory tree. */
public class DirectoryObject {
  private String guid;
  private String relativeName;
  private String objectClass;
  private String name;
  private boolean leaf;
  private boolean container;
  private Properties childObjects;

  /** What tells this node from its siblings: its GUID or, lacking one, its distinguished name. */
  public String getID() {
    return guid != null ? guid : relativeName;
  }

  public String getGuid() {
    return guid;
  }

  public void setGuid(String guid) {
    this.guid = guid;
  }

  /** The distinguished name. */
  public String getRelativeName() {
    return relativeName;
  }

  public void setRelativeName(String relativeName) {
    this.relativeName = relativeName;
  }

  /** The most specific class. */
  public String getObjectClass() {
    return objectClass;
  }

  public void setObjectClass(String objectClass) {
    this.objectClass = objectClass;
  }

  public String getName() {
    return name;
  }

  public void setName(String name) {
    this.name = name;
  }

  public boolean isLeaf() {
    return leaf;
  }

  public void setIsLeaf(boolean leaf) {
    this.leaf = leaf;
  }

  public boolean isContainer() {
    return container;
  }

  public void setIsContainer(boolean container) {
    this.container = container;
  }

  /** The children by their {@link #getID}; null when they were not read. */
  public Properties getChildObjects() {
    return childObjects;
  }

  public void setChildObjects(Properties childObjects) {
    this.childObjects = childObjects;
  }
}
