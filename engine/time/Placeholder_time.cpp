// module time
