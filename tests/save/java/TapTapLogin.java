package com.taptap.sdk.login;

/** A stand-in for the login kit's account query. */
public final class TapTapLogin {
    public record Account(String getOpenId) {}

    private static Account current;

    public static void signIn(String openId) {
        current = new Account(openId);
    }

    public static Account getCurrentTapAccount() {
        return current;
    }
}
