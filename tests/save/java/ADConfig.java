package velmoria.player;

public final class ADConfig {
    public static boolean isTapConfigured() {
        return true;
    }
}
