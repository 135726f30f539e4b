package velmoria;

public final class NativeMessages {
    public static native void send(String receiver, String method, String text);

    /** Answers from a thread of its own, as a real service does. */
    public static void sendLater(String receiver, String method, String text) {
        new Thread(() -> send(receiver, method, text)).start();
    }
}
