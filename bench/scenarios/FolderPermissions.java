package bench.scenarios;

import static support.Controller.DC1;

import bench.Client;
import bench.Clients;
import bench.Comparison;
import bench.Comparison.Result;
import bench.Scenario;
import bench.Target;
import com.brimstaff.kol.vekt.common.server.ADHandler;
import java.util.List;
import support.AdObject;
import support.Machine;
import support.NtfsRows;
import support.Values;

/** Effective permissions of a tree: time follows its size and memory does not, and nothing is looked up twice. */
public final class FolderPermissions implements Scenario {
  private static final int BRANCHES = 4;
  private static final int FOLDERS_IN_BRANCH = 2_500;
  private static final int FAN_OUT = 10;
  private static final int TRUSTEES = 20;
  private static final int MEMBERS = 2;

  @Override
  public void run() throws Exception {
    Machine server = Machine.create("fs1").share("Data", "C:\\Data");
    String dacl = "D:P" + makeTrustees();
    server.security("C:\\Data", dacl);
    for (int branch = 0; branch < BRANCHES; branch++) {
      for (int folder = 0; folder < FOLDERS_IN_BRANCH; folder++) {
        String path = "C:\\Data\\" + branch + pathOf(folder);
        server.folder(path).security(path, dacl);
      }
    }
    int folders = BRANCHES * FOLDERS_IN_BRANCH + 1;
    int rowsPerFolder = TRUSTEES / 2 * (1 + MEMBERS);

    Comparison comparison = new Comparison("GetFilesAndFolderPermissions, effective, on a simulated file server");
    Result branch = comparison.add("2,500 folders", FOLDERS_IN_BRANCH * rowsPerFolder, report(server.unc("Data", "0")));
    Result tree = comparison.add("10,001 folders", folders * rowsPerFolder, report(server.unc("Data")));
    comparison.run();

    Target.atMost("time for a folder of the tree / of the branch",
        tree.wallMillis() / folders / (branch.wallMillis() / FOLDERS_IN_BRANCH), 1.25);
    Target.below("native MB, tree - branch", tree.nativeMegabytes() - branch.nativeMegabytes(), 2);
    Target.atMost("requests, tree - branch", tree.requests() - branch.requests(), 0);

    Machine controller = Machine.of(DC1);
    report(server.unc("Data", "0")).run(DC1.host);
    List<String> lookups = controller.subjects("accounts.lookupSid");
    Target.atMost("lookups of each SID", (double) lookups.size() / lookups.stream().distinct().count(), 1);
  }

  /** Entries for users and for groups, half and half. */
  private static String makeTrustees() {
    AdObject ou = DC1.root().ou("Trustees");
    StringBuilder entries = new StringBuilder();
    for (int pair = 0; pair < TRUSTEES / 2; pair++) {
      AdObject group = ou.group("Readers " + pair);
      for (int member = 0; member < MEMBERS; member++) {
        group.addMembers(ou.user("Reader " + pair + "-" + member));
      }
      entries.append(NtfsRows.allow("OICI", 0x1200A9, group.sid()));
      entries.append(NtfsRows.allow("OICI", 0x1301BF, ou.user("Writer " + pair).sid()));
    }
    return entries.toString();
  }

  /** Of the folder with this number in a tree that is filled level by level. */
  private static String pathOf(int folder) {
    return folder == 0 ? "" : pathOf((folder - 1) / FAN_OUT) + "\\" + folder;
  }

  private static Client report(String root) {
    return Clients.library((connection, listener, errors)
                               -> new ADHandler().GetFilesAndFolderPermissions(connection, root, "", -1, listener,
                                   Values.properties("EffectivePermissions", true), null, Values.list("22"), errors),
        Clients.DISCARD);
  }
}
