# Makes the tests' runtime folders ROOT/1 .. ROOT/COUNT afresh, each mode 0700, and
# ROOT itself mode 0700: what an earlier run left there (sockets of killed windows,
# locks) is gone.
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT})
file(CHMOD ${ROOT} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
foreach(n RANGE 1 ${COUNT})
  file(MAKE_DIRECTORY ${ROOT}/${n})
  file(CHMOD ${ROOT}/${n} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
