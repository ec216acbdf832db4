# What a deployment supplies with the build, and the headers that carry it into the game.

set(BULWARK_AD_SDK_KEY "" CACHE STRING "The advertising account's key; the stand-in needs none")
set(BULWARK_REWARDED_AD_UNIT "0000000000000000" CACHE STRING "The one rewarded ad unit")
set(BULWARK_SOCIAL_PAGE_LINK "https://social.example.com/" CACHE STRING "Opened from the settings")
set(BULWARK_COMMUNITY_CHAT_LINK "https://chat.example.com/bulwark" CACHE STRING "Opened from the settings")
set(BULWARK_PRIVACY_PAGE_LINK "https://www.example.com/privacy" CACHE STRING "Opened from the settings")
set(BULWARK_SUPPORT_MAIL "support@example.com" CACHE STRING "Where the support mail goes")

set(BULWARK_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
foreach(header app/build_info.h services/settings.h)
  configure_file(${PROJECT_SOURCE_DIR}/src/${header}.in ${BULWARK_GENERATED_DIR}/${header})
endforeach()
