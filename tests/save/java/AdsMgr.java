package velmoria.player;

import com.taptap.sdk.login.TapTapLogin;
import velmoria.NativeMessages;

/** A stand-in for the host's class, with just enough of its methods. */
public final class AdsMgr {
    private static String lastScore;

    public static void InitSdk(String unused) {}

    public static void CheckLogin(String unused) {
        boolean signedIn = TapTapLogin.getCurrentTapAccount() != null;
        NativeMessages.sendLater("AdHandler", "OnCheck", String.valueOf(signedIn));
    }

    public static void Login(String unused) {
        TapTapLogin.signIn("玩家🦀");
        NativeMessages.sendLater("AdHandler", "OnLogin", "true");
    }

    public static void ShowInsert(String unused) {
        throw new IllegalStateException("没有广告");
    }

    public static void SetScore(String board, int score) {
        lastScore = board + " has " + board.codePointCount(0, board.length()) + ", scored " + score;
    }

    public static void GetMyRankData(String board) {
        NativeMessages.sendLater("AdHandler", "OnGetMyRankData", lastScore);
    }

    public static Object makeMegabyte() {
        return new byte[1 << 20];
    }

    public static void UploadCloudSave(String archive, String json) {
        CloudSaveBridge.saveToCloud(archive, json);
    }
}
