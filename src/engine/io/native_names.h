#pragma once

// The classes behind the native port. The game's bridges call them by these names, and a host answers to them.
namespace NativeClass {

inline constexpr char AppUtilities[] = "pelmora.AppUtilities";
inline constexpr char AbTests[] = "pelmora.AbTestController";
inline constexpr char CustomConfig[] = "pelmora.CustomConfigProvider";
inline constexpr char Notifications[] = "pelmora.NotificationUtility";
inline constexpr char CrashForwarding[] = "pelmora.CrashForwarding";
inline constexpr char Activity[] = "pelmora.Activity";
inline constexpr char Lifecycle[] = "corvane.Lifecycle";
inline constexpr char CrossPromo[] = "corvane.CrossPromo";
inline constexpr char RateDialog[] = "corvane.RateDialog";
inline constexpr char Ads[] = "corvane.Ads";
inline constexpr char AdsBadge[] = "corvane.AdsBadge";
inline constexpr char Analytics[] = "corvane.Analytics";
inline constexpr char RemoteConfig[] = "corvane.RemoteConfig";

} // namespace NativeClass

// The member of a plugin's init text that names the receiver of its answers.
inline constexpr char AnswerObjectKey[] = "object";
