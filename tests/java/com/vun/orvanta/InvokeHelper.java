package com.vun.orvanta;

/** The application's side of the bridge, as small as the tests allow. It notes what it is asked. */
public final class InvokeHelper {
    static native void initJVM();
    static native void invokeGuestLoginSuccess(String id, String token);
    static native void invokeGuestLoginFailed();
    static native void invokeGoogleLoginSuccess(String id, String name, String token);
    static native void invokeGoogleLoginFailed(int code);
    static native void invokeFacebookLoginSuccess(String id, String name, String token);
    static native void invokeFacebookLoginFailed(int code);
    static native void invokeBindGoogleAccountSuccess();
    static native void invokeBindGoogleAccountError(int code);
    static native void invokeBindFacebookSuccess();
    static native void invokeBindFacebookError(int code);
    static native void invokeInitLoginServer(String address, int port);
    static native void invokeAddFriend(String id, String friendId, String name);
    static native void invokeAddFriendEnd();

    private static final StringBuffer calls = new StringBuffer();
    private static String guest = "0 none";

    // What the tests call. Each takes a text and gives one.

    static String load(String library) {
        System.load(library);
        return "";
    }

    static String start(String unused) {
        initJVM();
        return "";
    }

    static String setGuest(String idAndToken) {
        return guest = idAndToken;
    }

    static String takeCalls(String unused) {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    static String answer(String kind) {
        onOwnThread(() -> {
            switch (kind) {
                case "guest with nulls": invokeGuestLoginSuccess(null, null); break;
                case "guest failed": invokeGuestLoginFailed(); break;
                case "google": invokeGoogleLoginSuccess("18446744073709551615", "n".repeat(40), "t".repeat(200)); break;
                case "google failed": invokeGoogleLoginFailed(7); break;
                case "facebook": invokeFacebookLoginSuccess("no number", "é\uD83D\uDE80\uD83D", "secret-token"); break;
                case "facebook cancelled": invokeFacebookLoginFailed(-1); break;
                case "bindings":
                    invokeBindGoogleAccountError(-5);
                    invokeBindGoogleAccountError(-2);
                    invokeBindFacebookError(99);
                    invokeBindGoogleAccountSuccess();
                    invokeBindFacebookSuccess();
                    break;
                case "friends":
                    invokeInitLoginServer("10.0.0.1", 1);
                    invokeAddFriend("11", "12", null);
                    invokeAddFriendEnd();
                    break;
                default: throw new IllegalArgumentException(kind);
            }
        });
        return "";
    }

    // What the library calls.

    static void RequestGuestLogin() {
        note("guest");
        onOwnThread(() -> invokeGuestLoginSuccess(guest.split(" ")[0], guest.split(" ")[1]));
    }

    static void RequestGoogleLogin() { note("google"); }
    static void RequestFacebookLogin() { note("facebook"); }
    static void RequestBindGoogleAccount(String id, String key) { note("bindGoogle " + id + " " + key); }
    static void RequestBindFacebookAccount(String id, String key) { note("bindFacebook " + id + " " + key); }
    static void GetLoginServer() { note("loginServer"); }
    static void LoadURL(int kind, String address) { note("url " + kind + " " + address); }
    static int GetRemainSpace() { return 4321; }
    static void PostAdxInfo(boolean isNew, int value) { note("adx " + isNew + " " + value); }
    static String getExternalWritePath() { return null; }
    static String getAppVersion() { note("version"); return "3.1.4"; }
    static void showOffers() { throw new IllegalStateException("secret-token"); }
    static void showMetapsOffers(String user) { note("offers " + user + " " + user.codePoints().count()); }
    static void sendEmail(String address) { note(address); }
    static String getDeviceId() { note("device"); return "phone-1"; }

    private static void note(String call) { calls.append(call).append(';'); }

    private static void onOwnThread(Runnable work) {
        Thread thread = new Thread(work);
        thread.setUncaughtExceptionHandler((failed, error) -> note(error.toString()));
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException error) {
            throw new IllegalStateException(error);
        }
    }
}
