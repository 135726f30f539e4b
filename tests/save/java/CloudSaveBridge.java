package velmoria.player;

import java.util.HashMap;
import java.util.Map;
import velmoria.NativeMessages;

/** A stand-in for the host's class that keeps one account's archives in memory. */
public final class CloudSaveBridge {
    private static final String RECEIVER = "CloudSaveManager";
    private static final Map<String, String> archives = new HashMap<>();

    public static void registerCallback() {}

    public static void saveToCloud(String archive, String json) {
        archives.put(archive, json);
        NativeMessages.sendLater(RECEIVER, "OnCloudSaveSuccess", "saved");
    }

    public static void loadFromCloud(String archive) {
        NativeMessages.sendLater(RECEIVER, "OnCloudLoadResult", archives.get(archive));
    }
}
